// VfxType: the kinds of pooled effects.
#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

namespace quibbo {

// Numbers the effect kinds and pairs each number with its name in the table below, which name
// lookups and enum parsing walk.
enum class VfxType : std::int32_t {
  MATCHING_APP_STAR = 0,
  TRACING_APP_QUIBBO = 1,
  LITTLE_STAR_VFX = 2,
  MATCHING_APP_2_HEARTS = 3,
  MATCHING_APP_2_SAD = 4,
  MATCHING_APP_2_STAR = 5,
};

}  // namespace quibbo

// EnumValues copies these rows for the data readers, so a kind without a row would be refused in a
// data file, by name and by number alike.
template <>
struct engine::EnumNames<quibbo::VfxType> {
  using E = quibbo::VfxType;
  static constexpr std::pair<const char*, E> values[] = {{"MATCHING_APP_STAR", E::MATCHING_APP_STAR},
                                                         {"TRACING_APP_QUIBBO", E::TRACING_APP_QUIBBO},
                                                         {"LITTLE_STAR_VFX", E::LITTLE_STAR_VFX},
                                                         {"MATCHING_APP_2_HEARTS", E::MATCHING_APP_2_HEARTS},
                                                         {"MATCHING_APP_2_SAD", E::MATCHING_APP_2_SAD},
                                                         {"MATCHING_APP_2_STAR", E::MATCHING_APP_2_STAR}};
};
