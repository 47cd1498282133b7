// The geometry the tracing shapes are measured with: the cubic Bézier point, and the walk that
// finds the point at a fraction of a chain of segments. The shape records and the tracing
// game's geometry class share them.
#pragma once

#include <optional>

#include "engine/base/Math.h"

namespace quibbo {

// B(t) = u³·start + 3u²t·cp1 + 3ut²·cp2 + t³·end with u = 1 − t.
engine::Vec3 CubicBezierPoint(engine::Vec3 start, engine::Vec3 cp1, engine::Vec3 cp2, engine::Vec3 end, float t);

// The point at fraction `delta` of a chain of `count` segments whose lengths sum to
// `totalLength`. The fraction is shared out over the segments in proportion to their lengths;
// inside the segment it lands in, `pointAt(k, t)` is asked with t growing linearly in the
// fraction (so points are even in the segment's parameter, not in its arc length). Empty when
// no segment takes it: `delta` beyond 1, or rounding leaving a hair of it after the last one.
//
// A segment without length (a repeated anchor) answers with its start (t = 0) rather than the
// 0 / 0 of the plain formula; a chain without any length thus answers with its first point.
template <class LengthOf, class PointAt>
std::optional<engine::Vec2> PointAtFraction(int count, float totalLength, float delta, LengthOf lengthOf,
                                            PointAt pointAt) {
  float f = engine::Clamp01(delta);
  float r = totalLength * delta;
  for (int k = 0; k < count; ++k) {
    const float c = lengthOf(k);
    r -= c;
    if (r <= 0) return pointAt(k, c > 0 ? f / (c / totalLength) : 0.f);
    f -= c / totalLength;
  }
  return std::nullopt;
}

}  // namespace quibbo
