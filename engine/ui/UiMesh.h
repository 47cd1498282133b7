// UiMesh: the triangles a UI graphic is drawn with, in the graphic's local space (canvas units).
// Texture coordinates run 0..1 across the texture with (0, 0) at its top left, as the renderer
// samples them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct UiVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;

  void Clear() { vertices.clear(); indices.clear(); }
  std::uint32_t Add(Vec2 position, Color color, Vec2 uv) {
    vertices.push_back({position, color, uv});
    return static_cast<std::uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  // An axis-aligned quad from `min` to `max` with texture coordinates `uvMin` (at min) and
  // `uvMax` (at max).
  void AddQuad(Vec2 min, Vec2 max, Color color, Vec2 uvMin, Vec2 uvMax) {
    const std::uint32_t a = Add(min, color, uvMin);
    const std::uint32_t b = Add({min.x, max.y}, color, {uvMin.x, uvMax.y});
    const std::uint32_t c = Add(max, color, uvMax);
    const std::uint32_t d = Add({max.x, min.y}, color, {uvMax.x, uvMin.y});
    AddTriangle(a, b, c);
    AddTriangle(c, d, a);
  }
};

}  // namespace engine
