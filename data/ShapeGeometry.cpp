// The cubic Bézier point.
#include "data/ShapeGeometry.h"

namespace quibbo {

// Blends the four points with weights that sum to 1: at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
engine::Vec3 CubicBezierPoint(engine::Vec3 start, engine::Vec3 cp1, engine::Vec3 cp2, engine::Vec3 end, float t) {
  const float u = 1 - t;
  return start * (u * u * u) + cp1 * (3 * u * u * t) + cp2 * (3 * u * t * t) + end * (t * t * t);
}

}  // namespace quibbo
