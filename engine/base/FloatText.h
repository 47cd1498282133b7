// FloatText: floats to and from text as <charconv> does it (shortest round trip, no locale), also
// where the standard library has <charconv> for integers only (the browser toolchain's libc++ 14).
#pragma once

#include <charconv>

namespace engine {

// The shortest text that reads back as the same float, as std::to_chars(first, last, value).
std::to_chars_result FloatToChars(char* first, char* last, float value);
// A float from the start of [first, last), as std::from_chars(first, last, value): no leading
// blanks or '+'; `value` is left alone on failure.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);

// The same through printf and strtof in the C locale: what the two above use where the standard
// library lacks them; everywhere else only the tests, which hold it to the standard library's.
std::to_chars_result PrintfFloatToChars(char* first, char* last, float value);
std::from_chars_result StrtofFloatFromChars(const char* first, const char* last, float& value);

}  // namespace engine
