// PolygonClip: cutting a small convex polygon with interpolated vertex attributes by half-planes
// — how texture repetition, fill ranges and radial fills are done with plain triangles.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct ClipVertex {
  Vec2 p;       // position in the caller's space
  Vec2 uv;      // texture coordinates
  Color c;
  Vec2 q;       // the coordinates the half-planes are written in (picture space 0..1, or uv)
};
using ClipPolygon = std::vector<ClipVertex>;

// Keeps the part where dot(n, v.q) >= d. `out` may not alias `in`.
void ClipHalfPlane(const ClipPolygon& in, Vec2 n, float d, ClipPolygon& out);
ClipVertex LerpVertex(const ClipVertex& a, const ClipVertex& b, float t);

}  // namespace engine
