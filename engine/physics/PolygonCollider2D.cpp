// Polygon hit tests.
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/Geometry2D.h"

namespace engine {

// Keeps closed paths by index and answers point and ray queries against them, handing the geometry
// itself to geometry2d.
std::vector<Vec2> PolygonCollider2D::GetPath(int index) const {
  if (index < 0 || index >= pathCount()) return {};
  return paths[static_cast<std::size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
  if (index < 0) return;
  if (index >= pathCount()) paths.resize(static_cast<std::size_t>(index) + 1);
  paths[static_cast<std::size_t>(index)] = std::move(points);
}

bool PolygonCollider2D::ContainsLocal(Vec2 p) const { return geometry2d::PointInPaths(paths, p); }

std::optional<float> PolygonCollider2D::EnterLocal(Vec2 o, Vec2 d, float maxT) const {
  std::optional<float> best;
  // Each path is tested against the full maxT and the smallest hit wins, so path order does not
  // matter; without a hit, best stays empty.
  for (const auto& path : paths)
    if (auto t = geometry2d::RayPath(o, d, path, maxT); t && (!best || *t < *best)) best = t;
  return best;
}

}  // namespace engine
