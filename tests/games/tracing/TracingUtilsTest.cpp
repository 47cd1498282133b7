// The tracing geometry: Bézier points, polylines, line–circle intersections, point on segment,
// configured lines.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "games/tracing/TracingUtils.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using quibbo::tracing::Utils;

// Checks the static geometry helpers against figures that can be worked out by hand, then the line
// factory, which alone needs a world. The geometry tests mostly walk tables of cases and print the
// case's name or input on failure. Edge inputs such as empty sets, single points and segments of
// no length stand beside the ordinary ones, since the helpers promise a defined result for them
// too.
TEST(TracingUtils, BezierPointPassesThroughEndsAndIsWeightedBetween) {
  const Vec3 s{0, 0}, c1{0, 100}, c2{100, 100}, e{100, 0};
  // At 0 and 1 the weights of the other three points vanish, so the ends are compared exactly.
  EXPECT_EQ(Utils::GetQuatraticBezierPoint(s, c1, c2, e, 0), s);
  EXPECT_EQ(Utils::GetQuatraticBezierPoint(s, c1, c2, e, 1), e);
  const Vec3 mid = Utils::GetQuatraticBezierPoint(s, c1, c2, e, 0.5f);  // (1·0 + 3·0 + 3·100 + 100) / 8 and 6·100 / 8
  EXPECT_FLOAT_EQ(mid.x, 50);
  EXPECT_FLOAT_EQ(mid.y, 75);
}

TEST(TracingUtils, PolylineLengthAndPoints) {
  const std::vector<Vec2> set = {{0, 0}, {3, 4}, {3, 10}};  // segments of 5 and 6
  EXPECT_FLOAT_EQ(Utils::SetLength(set), 11);
  // No points or a single point make no segment, hence length 0.
  EXPECT_FLOAT_EQ(Utils::SetLength({}), 0);
  EXPECT_FLOAT_EQ(Utils::SetLength({{2, 2}}), 0);

  struct Case { float delta; Vec2 expected; };
  // Delta is a fraction of the whole length, held to the ends outside 0 to 1. For 8/11 the walk
  // covers 8 units: 5 use up the first segment and the other 3 are half of the second, giving (3,
  // 7).
  for (const Case& c : {Case{0, {0, 0}}, Case{-1, {0, 0}}, Case{5.f / 11, {3, 4}}, Case{8.f / 11, {3, 7}},
                        Case{1, {3, 10}}, Case{2, {3, 10}}}) {
    const Vec2 p = Utils::PointOnSet(set, c.delta);
    EXPECT_NEAR(p.x, c.expected.x, 1e-4) << "delta " << c.delta;
    EXPECT_NEAR(p.y, c.expected.y, 1e-4) << "delta " << c.delta;
  }
  // An empty set yields the origin, and a lone point yields itself whatever the delta.
  EXPECT_EQ(Utils::PointOnSet({}, 0.5f), Vec2(0, 0));
  EXPECT_EQ(Utils::PointOnSet({{7, 8}}, 0.5f), Vec2(7, 8));
}

// The end of a polyline is its last point, also when rounding leaves a hair of length after the
// last segment; and a repeated point gives its place, not 0 / 0.
TEST(TracingUtils, PolylineEndAndRepeatedPointsAreWellDefined) {
  const std::vector<Vec2> rounding = {{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.3f, 0}};
  float r = Utils::SetLength(rounding);
  // Takes the segments off the total one by one; float rounding leaves a small positive rest after
  // the last.
  for (std::size_t i = 1; i < rounding.size(); ++i) r -= Vec2::Distance(rounding[i - 1], rounding[i]);
  // Without that rest the next check would pass without reaching the case it is meant for.
  ASSERT_GT(r, 0) << "the case needs a length whose parts do not sum back to it";
  EXPECT_EQ(Utils::PointOnSet(rounding, 1), Vec2(0.3f, 0));

  const std::vector<Vec2> repeated = {{1, 1}, {1, 1}, {1, 3}};
  EXPECT_EQ(Utils::PointOnSet(repeated, 0), Vec2(1, 1));
  // The total is 2, so half of it is 1 unit, all of it on the second segment because the first has
  // no length.
  EXPECT_EQ(Utils::PointOnSet(repeated, 0.5f), Vec2(1, 2));
}

TEST(TracingUtils, LineCircleIntersections) {
  struct Case {
    const char* name;
    Vec2 center;
    float radius;
    Vec2 p1, p2;
    int count;
    Vec2 first, second;
  };
  // The two points stand for an endless line, so a segment from -1 to 1 still meets a circle of
  // radius 2 at 2 and -2. The first result is the one further along from p1 to p2. Results that do
  // not exist come back as (0, 0).
  const Case cases[] = {
      {"through the centre", {0, 0}, 1, {-2, 0}, {2, 0}, 2, {1, 0}, {-1, 0}},
      {"segment inside the circle still meets it on the line", {0, 0}, 2, {-1, 0}, {1, 0}, 2, {2, 0}, {-2, 0}},
      {"tangent", {0, 0}, 1, {-2, 1}, {2, 1}, 1, {0, 1}, {0, 0}},
      {"missing", {0, 0}, 1, {-2, 3}, {2, 3}, 0, {0, 0}, {0, 0}},
      {"one point is no line", {0, 0}, 1, {0.5f, 0}, {0.5f, 0}, 0, {0, 0}, {0, 0}},
      {"points closer than the tolerance are no line", {0, 0}, 1, {0.5f, 0}, {0.5f, 0.0001f}, 0, {0, 0}, {0, 0}},
  };
  for (const Case& c : cases) {
    // Starting from (9, 9) shows that the helper overwrites both outputs, even when it finds
    // nothing.
    Vec2 i1{9, 9}, i2{9, 9};
    EXPECT_EQ(Utils::FindLineCircleIntersections(c.center, c.radius, c.p1, c.p2, i1, i2), c.count) << c.name;
    EXPECT_NEAR(i1.x, c.first.x, 1e-5) << c.name;
    EXPECT_NEAR(i1.y, c.first.y, 1e-5) << c.name;
    EXPECT_NEAR(i2.x, c.second.x, 1e-5) << c.name;
    EXPECT_NEAR(i2.y, c.second.y, 1e-5) << c.name;
  }
}

TEST(TracingUtils, PointOnLine2D) {
  struct Case { const char* name; Vec2 p, a, b; float t; bool on; };
  // The quarter and eighth values are exact in binary, so the strict limit is tested without
  // rounding: 2.125 is 0.125 past the end and counts, 2.25 is exactly 0.25 past and does not. In
  // the nearly vertical case the point lies on the extended line, only 0.0005 past the end in x
  // but 1 past it in y.
  const Case cases[] = {
      {"middle of a horizontal segment", {1, 0}, {0, 0}, {2, 0}, 0.001f, true},
      {"off the line", {1, 0.5f}, {0, 0}, {2, 0}, 0.001f, false},
      {"beyond the end along x", {2.5f, 0}, {0, 0}, {2, 0}, 0.001f, false},
      {"reversed segment", {1, 0}, {2, 0}, {0, 0}, 0.001f, true},
      {"vertical: inside along y", {0, 1}, {0, 0}, {0, 2}, 0.001f, true},
      {"vertical: collinear beyond the top end", {0, 2.01f}, {0, 0}, {0, 2}, 0.001f, false},
      {"vertical: collinear beyond the bottom end", {0, -0.01f}, {0, 2}, {0, 0}, 0.001f, false},
      {"vertical: beyond an end by less than t", {0, 2.125f}, {0, 0}, {0, 2}, 0.25f, true},
      {"vertical: beyond an end by exactly t (strict)", {0, 2.25f}, {0, 0}, {0, 2}, 0.25f, false},
      {"nearly vertical (|dx| <= t) is judged along y, not x", {0.0015f, 3}, {0, 0}, {0.001f, 2}, 0.001f, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Utils::PointOnLine2D(c.p, c.a, c.b, c.t), c.on) << c.name;
}

TEST(TracingUtils, ConfiguredLinesAreEmptyChildrenSetUpForTracing) {
  test::TestWorld w;
  engine::GameObject* parent = w.Make("DashParent");
  // An offset parent tells a local position from a world one: a line placed in world space would
  // have a local x of -3 and y of -4.
  parent->transform().SetLocalPosition({3, 4, 0});
  auto brush = engine::Material::Create("Sprites/Default");
  engine::LineRenderer* line = Utils::GetConfiguredLine(parent, {0, 0, -0.2f}, brush);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->gameObject().name(), "line");
  EXPECT_EQ(line->transform().parent(), &parent->transform());
  EXPECT_EQ(line->transform().localPosition(), Vec3(0, 0, -0.2f));
  EXPECT_EQ(line->positionCount(), 0);
  EXPECT_TRUE(line->useWorldSpace);
  EXPECT_FALSE(line->loop);
  EXPECT_EQ(line->numCornerVertices, 2);
  EXPECT_EQ(line->numCapVertices, 3);
  EXPECT_EQ(line->alignment, engine::LineAlignment::View);
  EXPECT_EQ(line->textureMode, engine::LineTextureMode::Stretch);
  EXPECT_EQ(line->shadowCastingMode, engine::ShadowCastingMode::Off);
  EXPECT_EQ(line->lightProbeUsage, engine::LightProbeUsage::Off);
  EXPECT_FALSE(line->receiveShadows);
  // Compared before material() is used below, because that write goes to a material other than the
  // brush.
  EXPECT_EQ(line->sharedMaterial(), brush);
  line->material().SetFloat("_Progress", 1);  // one line's change never reaches the brush
  EXPECT_FALSE(brush->HasFloat("_Progress"));
  // Without a parent the result is null, not a loose line.
  EXPECT_EQ(Utils::GetConfiguredLine(nullptr, {}, brush), nullptr);
}

}  // namespace
