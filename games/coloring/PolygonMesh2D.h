// PolygonMesh2D: builds a piece's visible surface from its polygon collider, once, before the
// piece's first frame: every path's points become vertices at depth `zPosition` and each path is
// cut into triangles by ear clipping (simple polygons, concave ones too, either winding).
// Texture coordinates are each vertex's (x / width, y / height) of the surface's bounds.
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class MeshFilter;
class PolygonCollider2D;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class PolygonMesh2D : public engine::Behaviour {
 public:
  engine::Ref<engine::PolygonCollider2D> polygon;
  engine::Ref<engine::MeshFilter> meshFilter;
  int pathIndex = 0;  // authored; nothing reads it
  float zPosition = 0;
  bool initialized = false;

  void Start() override;
  void Build();

  // Triangles of a simple polygon as indices into `points` (plus `offset`), by ear clipping;
  // a degenerate polygon gives what can be cut from it and never loops for ever.
  static std::vector<int> Triangulate(const std::vector<engine::Vec2>& points, int offset = 0);
};

void RegisterPolygonMesh2D(engine::TypeRegistry& registry);

}  // namespace quibbo
