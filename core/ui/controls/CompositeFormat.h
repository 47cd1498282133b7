// CompositeFormat: the one-argument "{0}" formats that badges and sliders apply to their value.
//
//   "{0}"        the value's text            "{{" / "}}"  a literal brace
//   "{0,5}"      right-aligned in 5 places   "{0,-5}"     left-aligned
//   "{0:F2}"     fixed, 2 decimals           "{0:N1}"     fixed with thousands separators
//   "{0:P0}"     per cent of the value       "{0:D3}"     whole number, at least 3 digits
//   "{0:0.0#}"   digit pattern: '0' always shown, '#' only when needed, ',' groups thousands
//
// A string argument ignores the part after ':' (as text has no number form). A malformed item,
// or one naming another argument than 0, is kept as it stands instead of failing.
#pragma once

#include <string>

namespace quibbo {

std::string FormatComposite(const std::string& format, const std::string& text);
std::string FormatComposite(const std::string& format, double number, bool wholeNumber);

// The shortest text that reads back as the same number ("0.5", "3", "0.33333334").
std::string NumberText(float value);
std::string NumberText(int value);

}  // namespace quibbo
