// Language: the narration language. Callers pass NONE to mean the current one; a library entry
// may file language-independent recordings under NONE.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/EnumNames.h"

namespace quibbo {

enum class Language : std::int32_t {
  NONE = 0,
  ENGLISH = 1,
  PUNJABI = 2,
};

// The short code of a language as the command line and the event log write it.
constexpr const char* LanguageCode(Language language) {
  switch (language) {
    case Language::ENGLISH: return "en";
    case Language::PUNJABI: return "pa";
    default: return "none";
  }
}

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::Language> {
  static constexpr std::pair<const char*, quibbo::Language> values[] = {
      {"NONE", quibbo::Language::NONE},
      {"ENGLISH", quibbo::Language::ENGLISH},
      {"PUNJABI", quibbo::Language::PUNJABI},
  };
};
