// Small 2D geometry for the hit tests: point in polygon (even-odd, so concave outlines and holes
// work), and where a ray first meets segments and ellipses. Pure functions, no engine objects.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine::geometry2d {

// Even-odd rule over every path together: a point inside two overlapping paths is outside, so a
// second path inside the first cuts a hole. A path needs three points to count.
bool PointInPaths(const std::vector<std::vector<Vec2>>& paths, Vec2 p);
bool PointInPolygon(const std::vector<Vec2>& path, Vec2 p);

// Ray o + d·t, t in [0, maxT]: the smallest t at which it crosses segment a-b.
std::optional<float> RaySegment(Vec2 o, Vec2 d, Vec2 a, Vec2 b, float maxT);
// The smallest t in [0, maxT] at which the ray crosses a closed path's edges.
std::optional<float> RayPath(Vec2 o, Vec2 d, const std::vector<Vec2>& path, float maxT);
// The smallest t in [0, maxT] at which the ray crosses the circle of `radius` round `centre`.
std::optional<float> RayCircle(Vec2 o, Vec2 d, Vec2 centre, float radius, float maxT);

}  // namespace engine::geometry2d
