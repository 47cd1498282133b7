// The composite formats of badges and sliders.
#include "core/ui/controls/CompositeFormat.h"

#include "engine/base/FloatText.h"
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace quibbo {
namespace {

// Expands a format string around a single argument, either a text or a number. Both
// FormatComposite overloads fill an Argument and hand it to Format, which copies literal
// characters and passes the spec of each valid item to ArgumentText. That tries either a letter
// format (Standard) or a digit pattern (Pattern), both of which round through Fixed and add the
// minus last through Sign. A spec that neither can handle yields nullopt, and the number's default
// text is used instead, so formatting has no error result.
struct Argument {
  const std::string* text = nullptr;  // a string argument, or
  double number = 0;                  // a number
  // Allows the 'D' format and selects the integer form of the default text.
  bool wholeNumber = false;
};

// Expects bare digits without a sign. A comma goes in wherever the count of digits left is a
// multiple of three: "1234567" has 6 left at index 1 and 3 left at index 4, giving "1,234,567".
std::string GroupThousands(const std::string& digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Fixed-point text of |value| with `decimals` places, split into its whole and fractional digits.
// Midpoints round away from zero (2.25 -> "2.3"), as people round.
void Fixed(double value, int decimals, std::string& whole, std::string& fraction) {
  double magnitude = std::fabs(value);
  const double scale = std::pow(10.0, decimals);
  // Rounding happens here because printf rounds an exact tie to even: 2.25 at one place would
  // print "2.2", while 22.5 rounds to 23 and prints "2.3". Products of 1e15 and above skip the
  // step, as a double has hardly any fractional precision left there.
  if (decimals <= 15 && magnitude * scale < 1e15) magnitude = std::round(magnitude * scale) / scale;
  // The largest double has 309 whole digits; with a point and the 99 decimals a letter format may
  // ask for, that is 409 characters.
  char buf[512];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, magnitude);
  std::string s = buf;
  const auto dot = s.find('.');
  whole = s.substr(0, dot);
  fraction = dot == std::string::npos ? "" : s.substr(dot + 1);
}

// Fixed works on the magnitude, so the sign is taken from the original value. The zero test looks
// at the rounded text: -0.004 at two places arrives as "0.00" and gets no minus.
std::string Sign(double value, const std::string& body) {
  // No "-0": a value that rounds to zero shows without a sign.
  const bool allZero = body.find_first_not_of("0.,%") == std::string::npos;
  return value < 0 && !allZero ? "-" + body : body;
}

// A negative `precision` means none was given; F, N and P then use two decimals. nullopt sends the
// caller to the default text.
std::optional<std::string> Standard(double value, bool wholeNumber, char kind, int precision) {
  std::string whole, fraction;
  switch (kind) {
    case 'F': case 'f':
      Fixed(value, precision < 0 ? 2 : precision, whole, fraction);
      return Sign(value, fraction.empty() ? whole : whole + "." + fraction);
    case 'N': case 'n':
      Fixed(value, precision < 0 ? 2 : precision, whole, fraction);
      whole = GroupThousands(whole);
      return Sign(value, fraction.empty() ? whole : whole + "." + fraction);
    case 'P': case 'p':
      // Scaled before rounding, so 0.256 with P1 becomes 25.6 and reads "25.6 %".
      Fixed(value * 100, precision < 0 ? 2 : precision, whole, fraction);
      whole = GroupThousands(whole);
      return Sign(value, (fraction.empty() ? whole : whole + "." + fraction) + " %");
    case 'D': case 'd': {
      // A fractional argument has no 'D' form: 2.5 with D3 falls back to "2.5".
      if (!wholeNumber) return std::nullopt;
      Fixed(value, 0, whole, fraction);
      while (precision > 0 && static_cast<int>(whole.size()) < precision) whole = "0" + whole;
      // The minus is added after the zero padding and does not count as a digit: -7 with D3 gives
      // "-007".
      return Sign(value, whole);
    }
    case 'G': case 'g':
      return std::nullopt;  // the default text
    default:
      return std::nullopt;
  }
}

// A digit pattern such as "0.00", "#,##0.#" or "0%"; nullopt when it is not one.
std::optional<std::string> Pattern(double value, const std::string& spec) {
  if (spec.find_first_of("0#") == std::string::npos) return std::nullopt;
  // Everything before the first and after the last pattern character is literal text, copied
  // around the number.
  std::size_t firstDigit = spec.find_first_of("0#.,"), lastDigit = spec.find_last_of("0#.,");
  const std::string prefix = spec.substr(0, firstDigit), suffix = spec.substr(lastDigit + 1);
  const std::string body = spec.substr(firstDigit, lastDigit - firstDigit + 1);
  const auto dot = body.find('.');
  const std::string intPart = body.substr(0, dot), fracPart = dot == std::string::npos ? "" : body.substr(dot + 1);
  if (fracPart.find_first_not_of("0#") != std::string::npos) return std::nullopt;
  const bool group = intPart.find(',') != std::string::npos;
  int minWhole = 0;
  for (char c : intPart) minWhole += c == '0';
  // The places written set the rounding, and the '0's among them set how many must stay. With
  // "0.0#", 1.5 is first "1.50" and loses one zero, while 2 is first "2.00" and stops at "2.0".
  int minFrac = 0, maxFrac = static_cast<int>(fracPart.size());
  for (char c : fracPart) minFrac += c == '0';
  const bool percent = suffix.find('%') != std::string::npos || prefix.find('%') != std::string::npos;
  // A '%' in the literal text scales the number but is itself still printed: 0.256 with "0%" gives
  // "26%".
  const double v = percent ? value * 100 : value;
  std::string whole, fraction;
  Fixed(v, maxFrac, whole, fraction);
  while (static_cast<int>(fraction.size()) > minFrac && !fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // Without a '0' before the point a lone zero is dropped, so 0.5 with "#.##" reads ".5".
  if (whole == "0" && minWhole == 0) whole.clear();
  while (static_cast<int>(whole.size()) < minWhole) whole = "0" + whole;
  // Grouping follows the padding, so filled-in zeros are separated too: 12 with "0,000" becomes
  // "0012" and then "0,012".
  if (group) whole = GroupThousands(whole);
  std::string text = fraction.empty() ? whole : whole + "." + fraction;
  // A pattern made of '#' alone strips zero down to nothing; a "0" is shown instead of an empty
  // text.
  if (text.empty()) text = "0";
  // The minus lands before the literal prefix: -5 with "$0" gives "-$5".
  return Sign(value, prefix + text + suffix);
}

std::string ArgumentText(const Argument& arg, const std::string& spec) {
  if (arg.text) return *arg.text;
  if (!spec.empty()) {
    const char kind = spec[0];
    int precision = -1;
    bool standard = std::string("FfNnPpDdGg").find(kind) != std::string::npos;
    if (standard && spec.size() > 1) {
      const auto [p, ec] = std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
      // The rest of the spec must be a number to its last character; otherwise it is no letter
      // format and is tried as a pattern.
      standard = ec == std::errc() && p == spec.data() + spec.size() && precision <= 99;
    }
    if (standard) {
      if (auto s = Standard(arg.number, arg.wholeNumber, kind, precision)) return *s;
    } else if (auto s = Pattern(arg.number, spec)) {
      return *s;
    }
  }
  // Narrowing to float keeps the text short: 0.1f held as a double is 0.10000000149..., but as a
  // float it prints "0.1".
  return arg.wholeNumber ? NumberText(static_cast<int>(arg.number)) : NumberText(static_cast<float>(arg.number));
}

// Scans once from left to right; text put in for an item is not scanned again, so braces inside
// the argument come out unchanged.
std::string Format(const std::string& format, const Argument& arg) {
  std::string out;
  out.reserve(format.size() + 8);
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (c == '}' ) {
      if (i + 1 < format.size() && format[i + 1] == '}') ++i;
      out += '}';
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const auto close = format.find('}', i);
    // An item that is never closed is copied with the rest of the format, and the scan ends.
    if (close == std::string::npos) {
      out += format.substr(i);
      break;
    }
    const std::string item = format.substr(i + 1, close - i - 1);
    const auto colon = item.find(':');
    const std::string head = item.substr(0, colon), spec = colon == std::string::npos ? "" : item.substr(colon + 1);
    const auto comma = head.find(',');
    const std::string index = head.substr(0, comma);
    int width = 0;
    bool ok = index == "0";
    if (ok && comma != std::string::npos) {
      const std::string w = head.substr(comma + 1);
      const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), width);
      // from_chars accepts neither spaces nor a plus sign, so "{0, 5}" counts as malformed and is
      // copied as written.
      ok = ec == std::errc() && p == w.data() + w.size();
    }
    if (!ok) {
      out += format.substr(i, close - i + 1);
    } else {
      std::string text = ArgumentText(arg, spec);
      const std::size_t pad = static_cast<std::size_t>(std::abs(width));
      // The sign of the width picks the side and its magnitude the minimum length: "42" at 5 gets
      // three spaces in front, at -5 three behind. Longer text is not cut.
      if (text.size() < pad) text = width > 0 ? std::string(pad - text.size(), ' ') + text : text + std::string(pad - text.size(), ' ');
      out += text;
    }
    // Resumes after the closing brace, as the loop's own increment steps past it.
    i = close;
  }
  return out;
}

}  // namespace

std::string FormatComposite(const std::string& format, const std::string& text) {
  Argument a;
  // Borrowed, not copied; the argument is used up before this call returns.
  a.text = &text;
  return Format(format, a);
}

std::string FormatComposite(const std::string& format, double number, bool wholeNumber) {
  Argument a;
  a.number = number;
  a.wholeNumber = wholeNumber;
  return Format(format, a);
}

std::string NumberText(float value) {
  char buf[64];
  const auto [end, ec] = engine::FloatToChars(buf, buf + sizeof buf, value);
  return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::string NumberText(int value) { return std::to_string(value); }

}  // namespace quibbo
