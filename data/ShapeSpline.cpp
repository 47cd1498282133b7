// Measuring and sampling a stroke.
#include "data/ShapeSpline.h"

#include "data/ShapeGeometry.h"

namespace quibbo {

// Measures a stroke segment by segment and finds points by their share of the total. The sum and
// the lookup both use SegmentLength, so they agree. `k` must leave an anchor after it: points[k +
// 1] is read unchecked.
float ShapeSpline::SegmentLength(int k) const {
  const auto i = static_cast<std::size_t>(k);
  return points[i].DistanceToOther(points[i + 1], bezierSteps);
}

float ShapeSpline::bezierLength() const {
  float sum = 0;
  for (int k = 0; k + 1 < static_cast<int>(points.size()); ++k) sum += SegmentLength(k);
  return sum;
}

engine::Vec2 ShapeSpline::PointOnSpline(float delta) const {
  if (points.empty()) return {};
  const int segments = static_cast<int>(points.size()) - 1;
  const auto p = PointAtFraction(
      segments, bezierLength(), delta, [this](int k) { return SegmentLength(k); },
      [this](int k, float t) {
        const auto i = static_cast<std::size_t>(k);
        return points[i].PointTowards(points[i + 1], t);
      });
  // Without a result the last anchor stands in.
  return p ? *p : points.back().position;
}

}  // namespace quibbo
