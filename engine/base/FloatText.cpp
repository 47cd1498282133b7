// Floats to and from text: the standard library's where it has them, else printf and strtof in
// the C locale, held to the same grammar and the same shortest round trip.
#include "engine/base/FloatText.h"

#include <version>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <strings.h>

namespace engine {

// Float conversion goes to <charconv> where the library covers floats, else to the printf and
// strtof pair below, a choice made at compile time. Both routes report through the same result
// structs. Writing tries more and more digits until the text reads back as the same float; reading
// finds the number's end by hand and only then lets strtof convert it.
std::to_chars_result FloatToChars(char* first, char* last, float value) {
#ifdef __cpp_lib_to_chars
  return std::to_chars(first, last, value);
#else
  return PrintfFloatToChars(first, last, value);
#endif
}

std::from_chars_result FloatFromChars(const char* first, const char* last, float& value) {
#ifdef __cpp_lib_to_chars
  return std::from_chars(first, last, value);
#else
  return StrtofFloatFromChars(first, last, value);
#endif
}

std::to_chars_result PrintfFloatToChars(char* first, char* last, float value) {
  char text[32];
  int n = 0;
  // The fewest significant digits that read back as the same float; nine always do.
  for (int digits = 1; digits <= 9; ++digits) {
    n = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    // NaN equals nothing, itself included, so it leaves on the first pass. For 16777216 seven
    // digits print 1.677722e+07, which is another float, so the loop goes on to eight.
    if (std::isnan(value) || std::strtof(text, nullptr) == value) break;
  }
  if (n < 0 || n > last - first) return {last, std::errc::value_too_large};
  std::memcpy(first, text, static_cast<std::size_t>(n));
  return {first + n, std::errc()};
}

std::from_chars_result StrtofFloatFromChars(const char* first, const char* last, float& value) {
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  auto word = [&](const char* w) {
    const std::size_t n = std::strlen(w);
    return static_cast<std::size_t>(last - p) >= n && ::strncasecmp(p, w, n) == 0 ? n : 0;
  };
  // The longer word is tried first, or "infinity" would match as "inf" and leave "inity" unread.
  if (const std::size_t n = word("infinity") ? 8 : word("inf") ? 3 : 0) {
    value = negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    return {p + n, std::errc()};
  }
  if (word("nan")) {
    value = std::numeric_limits<float>::quiet_NaN();
    return {p + 3, std::errc()};
  }
  auto digit = [&](const char* at) { return at != last && std::isdigit(static_cast<unsigned char>(*at)); };
  bool any = false;
  while (digit(p)) ++p, any = true;
  if (p != last && *p == '.') {
    ++p;
    while (digit(p)) ++p, any = true;
  }
  if (!any) return {first, std::errc::invalid_argument};
  // An exponent counts only with a digit behind it: in "2em" p stays at the 'e' and the value is
  // 2.
  if (p != last && (*p == 'e' || *p == 'E')) {
    const char* e = p + 1;
    if (e != last && (*e == '+' || *e == '-')) ++e;
    if (digit(e)) {
      while (digit(e)) ++e;
      p = e;
    }
  }
  // The copy ends where the scan did, so strtof cannot run past `last` or take a form the scan
  // left out: "0x10" gives 0 and stops at the 'x'.
  const std::string text(first, p);
  errno = 0;
  const float read = std::strtof(text.c_str(), nullptr);
  if (errno == ERANGE) return {p, std::errc::result_out_of_range};
  value = read;
  return {p, std::errc()};
}

}  // namespace engine
