// Point in polygon and ray crossings.
#include "engine/physics/Geometry2D.h"

#include <algorithm>
#include <cmath>

namespace engine::geometry2d {
namespace {
}  // namespace

// Answers containment by counting edge crossings to the right of the point, and ray hits by
// solving for the ray parameter t. Paths close themselves: the index j starts at the last point
// and trails i, so the final edge needs no repeated first point. Each t is in multiples of d,
// which need not have unit length.
bool PointInPolygon(const std::vector<Vec2>& path, Vec2 p) {
  if (path.size() < 3) return false;
  bool inside = false;
  for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++) {
    const Vec2 a = path[i], b = path[j];
    // Half-open in y, so a vertex on the ray's line is counted once.
    if ((a.y > p.y) != (b.y > p.y)) {
      // The height test above guarantees that a.y and b.y differ, so this never divides by zero.
      const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

bool PointInPaths(const std::vector<std::vector<Vec2>>& paths, Vec2 p) {
  bool inside = false;
  for (const auto& path : paths)
    if (PointInPolygon(path, p)) inside = !inside;
  return inside;
}

std::optional<float> RaySegment(Vec2 o, Vec2 d, Vec2 a, Vec2 b, float maxT) {
  const Vec2 e = b - a;
  const float denom = Cross(d, e);
  if (std::fabs(denom) < 1e-12f) return std::nullopt;  // parallel: touching along an edge is no entry
  const Vec2 ao = a - o;
  // Solves o + d·t = a + e·u. From (0,0) along (1,0) to the segment (2,-1)-(2,1), t is 2 and u is
  // 0.5.
  const float t = Cross(ao, e) / denom;
  const float u = Cross(ao, d) / denom;
  if (t < 0 || t > maxT || u < 0 || u > 1) return std::nullopt;
  return t;
}

std::optional<float> RayPath(Vec2 o, Vec2 d, const std::vector<Vec2>& path, float maxT) {
  std::optional<float> best;
  if (path.size() < 2) return best;
  for (std::size_t i = 0, j = path.size() - 1; i < path.size(); j = i++)
    if (auto t = RaySegment(o, d, path[j], path[i], maxT); t && (!best || *t < *best)) best = t;
  return best;
}

std::optional<float> RayCircle(Vec2 o, Vec2 d, Vec2 centre, float radius, float maxT) {
  const Vec2 m = o - centre;
  const float a = Vec2::Dot(d, d);
  if (a < 1e-12f) return std::nullopt;
  const float b = Vec2::Dot(m, d);
  const float c = Vec2::Dot(m, m) - radius * radius;
  const float disc = b * b - a * c;
  if (disc < 0) return std::nullopt;
  const float root = std::sqrt(disc);
  // The nearer root comes first because a is positive; from inside the circle it is negative, so
  // the exit point is returned.
  for (float t : {(-b - root) / a, (-b + root) / a})
    if (t >= 0 && t <= maxT) return t;
  return std::nullopt;
}

}  // namespace engine::geometry2d
