// TracingAppLevelStage: the three passes over a shape, each with less guidance than the one
// before (guide picture and dashed lines; dashed lines only; arrows and the guide trail only).
#pragma once

#include <cstdint>

#include "engine/base/EnumNames.h"

namespace quibbo {

enum class TracingAppLevelStage : std::int32_t { ONE = 0, TWO = 1, THREE = 2 };

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::TracingAppLevelStage> {
  using E = quibbo::TracingAppLevelStage;
  static constexpr std::pair<const char*, E> values[] = {{"ONE", E::ONE}, {"TWO", E::TWO}, {"THREE", E::THREE}};
};
