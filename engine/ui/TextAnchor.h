// TextAnchor: one of nine places in a rectangle, for text alignment and for where a layout group
// puts its children.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace engine {

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFraction(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
// Measured from the top: 0 upper, 0.5 middle, 1 lower.
constexpr float VerticalFractionFromTop(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

}  // namespace engine

template <>
struct engine::EnumNames<engine::TextAnchor> {
  static constexpr std::pair<const char*, engine::TextAnchor> values[] = {
      {"UpperLeft", engine::TextAnchor::UpperLeft},     {"UpperCenter", engine::TextAnchor::UpperCenter},
      {"UpperRight", engine::TextAnchor::UpperRight},   {"MiddleLeft", engine::TextAnchor::MiddleLeft},
      {"MiddleCenter", engine::TextAnchor::MiddleCenter}, {"MiddleRight", engine::TextAnchor::MiddleRight},
      {"LowerLeft", engine::TextAnchor::LowerLeft},     {"LowerCenter", engine::TextAnchor::LowerCenter},
      {"LowerRight", engine::TextAnchor::LowerRight}};
};
