// ScriptRuns: a string cut into runs of one script, so each run goes to a font that has its
// glyphs (the Gurmukhi font has no Latin letters) and is shaped with its script set.
//
// | characters                                      | script                              |
// |-------------------------------------------------|-------------------------------------|
// | U+0A00–U+0A7F, the dandas U+0964 and U+0965     | Gurmukhi                            |
// | spaces, digits, punctuation, symbols, ZWJ/ZWNJ  | Common: join the run they are in    |
// |                                                 | (at the start: the first real run)  |
// | any other letter                                | Latin                               |
// A string of Common characters only is one Latin run.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

enum class Script { Latin, Gurmukhi };

struct ScriptRun {
  std::size_t begin = 0, end = 0;  // byte offsets into the UTF-8 string
  Script script = Script::Latin;
  bool operator==(const ScriptRun&) const = default;
};

std::vector<ScriptRun> SplitByScript(std::string_view utf8);
// The next code point of `s` at `i` (advancing `i`); a broken sequence reads as U+FFFD.
char32_t NextCodePoint(std::string_view s, std::size_t& i);

}  // namespace engine
