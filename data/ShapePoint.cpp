// Segments between anchors.
#include "data/ShapePoint.h"

#include "data/ShapeGeometry.h"

namespace quibbo {

// Evaluates the cubic Bézier between two anchors, and measures it by summing straight chords
// between points at evenly spaced parameters.
engine::Vec2 ShapePoint::PointTowards(const ShapePoint& other, float t) const {
  return CubicBezierPoint(position, rightCP(), other.leftCP(), other.position, t).xy();
}

float ShapePoint::DistanceToOther(const ShapePoint& other, int steps) const {
  if (steps <= 0) return 0;
  engine::Vec2 previous = position;
  float sum = 0;
  // Starts at 1 because t = 0 is `position` itself.
  for (int i = 1; i <= steps; ++i) {
    const engine::Vec2 p = PointTowards(other, static_cast<float>(i) / static_cast<float>(steps));
    sum += engine::Vec2::Distance(previous, p);
    previous = p;
  }
  return sum;
}

}  // namespace quibbo
