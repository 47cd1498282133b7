// Splitting text into runs by script.
#include "engine/text/ScriptRuns.h"

namespace engine {
namespace {
enum class Kind { Common, Latin, Gurmukhi };

Kind KindOf(char32_t c) {
  if ((c >= 0x0A00 && c <= 0x0A7F) || c == 0x0964 || c == 0x0965) return Kind::Gurmukhi;
  if (c < 0x80) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter ? Kind::Latin : Kind::Common;
  }
  if ((c >= 0x2000 && c <= 0x206F) || (c >= 0x00A0 && c <= 0x00BF) || c == 0x00D7 || c == 0x00F7 || c == 0xFEFF ||
      (c >= 0x20A0 && c <= 0x20CF))
    return Kind::Common;
  // Everything else counts as a Latin letter, including the U+FFFD that NextCodePoint gives for
  // broken bytes.
  return Kind::Latin;
}
}  // namespace

// `i` must be below `s.size()`. Each call advances it by at least one byte, so loops over damaged
// text still end.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte tells how many bytes follow: 0xE0 >> 4 is 0xE, so two. A stray continuation byte
  // matches none and gives -1.
  int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask drops the length bits. For E0 A8 95 it keeps 0, then the loop appends 0x28 and 0x15,
  // giving U+0A15.
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((n & 0xC0) != 0x80) {
      // Skips only the lead byte, so a valid character right after it is still read.
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (n & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

std::vector<ScriptRun> SplitByScript(std::string_view s) {
  std::vector<ScriptRun> runs;
  bool decided = false;  // whether the first run has met a letter yet
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t at = i;
    const Kind k = KindOf(NextCodePoint(s, i));
    if (k == Kind::Common) {
      if (runs.empty()) runs.push_back({at, i, Script::Latin});  // decided by the first real letter
      runs.back().end = i;
      continue;
    }
    const Script script = k == Kind::Gurmukhi ? Script::Gurmukhi : Script::Latin;
    if (runs.empty() || !decided) {
      if (runs.empty()) runs.push_back({at, i, script});
      // Leading Common characters opened this run as Latin. In "12 ਕ" the first letter turns the
      // whole run Gurmukhi, digits included.
      runs.back().script = script;
      runs.back().end = i;
      decided = true;
    } else if (runs.back().script == script) {
      runs.back().end = i;
    } else {
      runs.push_back({at, i, script});
    }
  }
  return runs;
}

}  // namespace engine
