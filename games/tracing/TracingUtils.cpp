// The tracing game's geometry.
#include "games/tracing/TracingUtils.h"

#include <cmath>

#include "data/ShapeGeometry.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace quibbo::tracing {

using engine::Vec2;
using engine::Vec3;

// Works out points, lengths and line hits in the plane, and sets up the renderers that lines are
// drawn with. The geometric functions keep no state and give degenerate input a fixed answer, such
// as no hits for two points that coincide. GetConfiguredLine creates an object with a line and
// passes it through ConfigureLine, which can equally be applied to a line that exists already.
Vec3 Utils::GetQuatraticBezierPoint(Vec3 start, Vec3 cp1, Vec3 cp2, Vec3 end, float t) {
  return CubicBezierPoint(start, cp1, cp2, end, t);
}

float Utils::SetLength(const std::vector<Vec2>& set) {
  float sum = 0;
  for (std::size_t i = 1; i < set.size(); ++i) sum += Vec2::Distance(set[i - 1], set[i]);
  return sum;
}

Vec2 Utils::PointOnSet(const std::vector<Vec2>& set, float delta) {
  if (set.empty()) return {};
  const auto p = PointAtFraction(
      static_cast<int>(set.size()) - 1, SetLength(set), delta,
      [&set](int k) { return Vec2::Distance(set[static_cast<std::size_t>(k)], set[static_cast<std::size_t>(k) + 1]); },
      [&set](int k, float t) { return Vec2::Lerp(set[static_cast<std::size_t>(k)], set[static_cast<std::size_t>(k) + 1], t); });
  // Past the last segment the walk has gone the whole way: the end, as on a stroke. (Answering
  // with the first entry would send a point at fraction 1 back to the start whenever rounding
  // leaves a hair of the length over.)
  return p ? *p : set.back();
}

// Solves for t in point1 + d * t on the circle. t is not limited to 0..1, so hits beyond either
// point count too. For radius 1 around the origin and points (-2, 0) and (2, 0), det is 64 and t
// is 0.75 and 0.25: first (1, 0), the hit further along, then (-1, 0).
int Utils::FindLineCircleIntersections(Vec2 circleCenter, float radius, Vec2 point1, Vec2 point2, Vec2& intersection1,
                                       Vec2& intersection2) {
  intersection1 = {};
  intersection2 = {};
  const Vec2 d = point2 - point1;
  const Vec2 fromCenter = point1 - circleCenter;
  const float A = Vec2::Dot(d, d);
  const float B = 2 * Vec2::Dot(d, fromCenter);
  const float C = Vec2::Dot(fromCenter, fromCenter) - radius * radius;
  if (static_cast<double>(A) <= 1e-7) return 0;
  const float det = B * B - 4 * A * C;
  if (det < 0) return 0;
  if (det == 0) {
    const float t = -B / (2 * A);
    intersection1 = point1 + d * t;
    return 1;
  }
  const double root = std::sqrt(static_cast<double>(det));
  const auto t1 = static_cast<float>((-B + root) / (2 * A));
  const auto t2 = static_cast<float>((-B - root) / (2 * A));
  intersection1 = point1 + d * t1;
  intersection2 = point1 + d * t2;
  return 2;
}

// The cross product is the distance from the line times the length of a–b, so the same t is
// stricter on a longer segment. With a (0, 0), b (2, 0) and t 0.2, point (1, 0.05) gives 0.1 and
// passes; (3, 0) gives 0 but fails the range test, as 2.8 is not below 2.
bool Utils::PointOnLine2D(Vec2 p, Vec2 a, Vec2 b, float t) {
  const float cross = (p.y - a.y) * (b.x - a.x) - (p.x - a.x) * (b.y - a.y);
  if (cross > t || cross < -t) return false;
  if (a.x - b.x > t || b.x - a.x > t)
    return a.x > b.x ? (b.x < p.x + t && p.x - t < a.x) : (a.x < p.x + t && p.x - t < b.x);
  return a.y > b.y ? (b.y < p.y + t && p.y - t < a.y) : (a.y < p.y + t && p.y - t < b.y);
}

engine::LineRenderer* Utils::GetConfiguredLine(engine::GameObject* parent, Vec3 offset,
                                               std::shared_ptr<engine::Material> brushMaterial) {
  if (!parent) return nullptr;
  engine::GameObject* g = parent->world().CreateGameObject("line", parent->scene());
  g->transform().SetParent(&parent->transform(), false);
  auto* line = g->AddComponent<engine::LineRenderer>();
  ConfigureLine(*line, offset, std::move(brushMaterial));
  return line;
}

void Utils::ConfigureLine(engine::LineRenderer& line, Vec3 offset, std::shared_ptr<engine::Material> brushMaterial) {
  line.transform().SetLocalPosition(offset);
  line.shadowCastingMode = engine::ShadowCastingMode::Off;
  line.lightProbeUsage = engine::LightProbeUsage::Off;
  line.receiveShadows = false;
  line.generateLightingData = false;
  line.textureMode = engine::LineTextureMode::Stretch;
  // Shared, so a later change through material() copies it instead of editing the brush itself.
  line.SetSharedMaterial(std::move(brushMaterial));
  line.SetPositionCount(0);
  // Positions are taken as world points, so the offset set above does not shift what is drawn.
  line.useWorldSpace = true;
  line.loop = false;
  line.numCornerVertices = 2;
  line.numCapVertices = 3;
  line.alignment = engine::LineAlignment::View;
}

}  // namespace quibbo::tracing
