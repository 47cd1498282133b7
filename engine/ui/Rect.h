// Rect: an axis-aligned rectangle (x, y the lower-left corner; y up), and RectOffset, the four
// insets of a layout group's padding. Units are those of the space the rectangle lives in.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vec2 min, Vec2 size) : x(min.x), y(min.y), width(size.x), height(size.y) {}
  constexpr bool operator==(const Rect&) const = default;

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges included.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  // The point at normalised coordinates (0..1 across each axis).
  constexpr Vec2 PointAt(Vec2 normalized) const { return {x + width * normalized.x, y + height * normalized.y}; }
};

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  constexpr bool operator==(const RectOffset&) const = default;
  constexpr int horizontal() const { return left + right; }
  constexpr int vertical() const { return top + bottom; }
};

enum class Axis { Horizontal = 0, Vertical = 1 };

// Per-axis access to Vec2, so layout code is written once for both axes.
constexpr float& AxisRef(Vec2& v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }
constexpr float AxisOf(Vec2 v, Axis a) { return a == Axis::Horizontal ? v.x : v.y; }

}  // namespace engine
