// The nine places of a rectangle (engine::TextAnchor, declared with the world's text) as
// fractions along each axis, for text alignment and for where a layout group puts its children.
#pragma once

#include "engine/text/TextMesh.h"

namespace engine {

// 0 left, 0.5 centre, 1 right.
constexpr float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// Measured from the top: 0 upper, 0.5 middle, 1 lower.
constexpr float VerticalFractionFromTop(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
