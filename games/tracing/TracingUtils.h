// tracing::Utils: the tracing game's geometry — Bézier points, polyline lengths and points,
// line–circle intersections and the point-on-segment test the finger is judged with. Not the
// toolkit's quibbo::Utils.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class GameObject;
class LineRenderer;
class Material;
}  // namespace engine

namespace quibbo::tracing {

class Utils {
 public:
  // The cubic Bézier point from `start` through `cp1` and `cp2` to `end` at parameter t (the
  // name is the game's own).
  static engine::Vec3 GetQuatraticBezierPoint(engine::Vec3 start, engine::Vec3 cp1, engine::Vec3 cp2, engine::Vec3 end,
                                              float t);
  // Sum of the distances between consecutive entries; 0 for fewer than two.
  static float SetLength(const std::vector<engine::Vec2>& set);
  // The point at fraction `delta` of the polyline's length, linear inside a segment; (0, 0) for
  // an empty set, the last entry beyond the end.
  static engine::Vec2 PointOnSet(const std::vector<engine::Vec2>& set, float delta);
  // Where the infinite line through point1 and point2 meets the circle: 0, 1 (tangent; the
  // second output is (0, 0)) or 2. Coincident points make no line: 0.
  static int FindLineCircleIntersections(engine::Vec2 circleCenter, float radius, engine::Vec2 point1,
                                         engine::Vec2 point2, engine::Vec2& intersection1, engine::Vec2& intersection2);
  // Whether p lies on the segment a–b within tolerance t. The cross product is not divided by
  // the segment's length, and the extent is judged along x, or along y for a segment no wider
  // than t.
  static bool PointOnLine2D(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, float t);
  // A new object "line" under `parent` at local position `offset`, with an empty line set up
  // as the tracing game draws them: world-space positions, stretched texture, `brushMaterial`
  // shared, 2 corner and 3 cap vertices, facing the view, no shadows, probes or lighting data.
  // Callers set widths, colours, caps and texture mode afterwards. Null without a parent.
  static engine::LineRenderer* GetConfiguredLine(engine::GameObject* parent, engine::Vec3 offset,
                                                 std::shared_ptr<engine::Material> brushMaterial);
  // Sets up `line` as GetConfiguredLine does a new one (emptied, keeping the room its points
  // had): for a line used again.
  static void ConfigureLine(engine::LineRenderer& line, engine::Vec3 offset,
                            std::shared_ptr<engine::Material> brushMaterial);
};

}  // namespace quibbo::tracing
