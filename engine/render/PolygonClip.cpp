// Sutherland–Hodgman clipping by one half-plane, attributes interpolated along cut edges.
#include "engine/render/PolygonClip.h"

namespace engine {

// The clipping coordinates q are interpolated too, so the result can be clipped again by another
// half-plane.
ClipVertex LerpVertex(const ClipVertex& a, const ClipVertex& b, float t) {
  return {Vec2::Lerp(a.p, b.p, t), Vec2::Lerp(a.uv, b.uv, t), Color::Lerp(a.c, b.c, t), Vec2::Lerp(a.q, b.q, t)};
}

void ClipHalfPlane(const ClipPolygon& in, Vec2 n, float d, ClipPolygon& out) {
  out.clear();
  const std::size_t count = in.size();
  for (std::size_t i = 0; i < count; ++i) {
    const ClipVertex& a = in[i];
    const ClipVertex& b = in[(i + 1) % count];
    const float da = Vec2::Dot(n, a.q) - d, db = Vec2::Dot(n, b.q) - d;
    if (da >= 0) out.push_back(a);
    // The signs differ here, so the divisor is not zero: da = 1 and db = -3 cut at t = 0.25.
    if ((da >= 0) != (db >= 0)) out.push_back(LerpVertex(a, b, da / (da - db)));
  }
}

}  // namespace engine
