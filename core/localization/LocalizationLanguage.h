// LocalizationLanguage: the languages of the text table. Its values are not those of the
// narration's Language (where English is 1).
#pragma once

#include <cstdint>
#include <utility>

#include "engine/base/EnumNames.h"

namespace quibbo {

enum class LocalizationLanguage : std::int32_t {
  ENGLISH = 0,
  PUNJABI = 1,
  LENGTH = 2,  // the number of languages, not a language
};

}  // namespace quibbo

// LENGTH is left out: no data file or bound argument may name it.
template <>
struct engine::EnumNames<quibbo::LocalizationLanguage> {
  static constexpr std::pair<const char*, quibbo::LocalizationLanguage> values[] = {
      {"ENGLISH", quibbo::LocalizationLanguage::ENGLISH},
      {"PUNJABI", quibbo::LocalizationLanguage::PUNJABI},
  };
};
