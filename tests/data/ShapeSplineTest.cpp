// Strokes: lengths, points at fractions, the handles relative to their anchors, defaults.
#include <gtest/gtest.h>

#include "data/ShapeData.h"

namespace {

using engine::Vec2;
using quibbo::ShapePoint;
using quibbo::ShapeSpline;

// Builds strokes by hand from anchors with relative handles and checks the geometry and defaults
// of ShapeSpline and ShapePoint. Anchor makes one point, Straight joins three of them into a
// 400-unit reference stroke with results easy to work out, and ExpectNear compares both
// coordinates within a tolerance. Strokes with one anchor, none or repeated ones are put together
// inside their own tests.
ShapePoint Anchor(Vec2 p, Vec2 left = {}, Vec2 right = {}) {
  ShapePoint a;
  a.position = p;
  a.relativeLeftCP = left;
  a.relativeRightCP = right;
  return a;
}

// Two straight segments with handles at their thirds: 300 then 100 shape units along x.
ShapeSpline Straight() {
  ShapeSpline s;
  // Handles at a third of a straight segment (100 of 300, 33.3333 of 100) make the cubic linear in
  // its parameter, so parameter 0.5 lies exactly halfway. The expected points below depend on
  // that.
  s.points = {Anchor({0, 0}, {}, {100, 0}), Anchor({300, 0}, {-100, 0}, {33.3333f, 0}), Anchor({400, 0}, {-33.3333f, 0})};
  return s;
}

void ExpectNear(Vec2 got, Vec2 want, float eps, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, eps) << what;
  EXPECT_NEAR(got.y, want.y, eps) << what;
}

TEST(ShapeSpline, LengthSumsItsSegments) {
  const ShapeSpline s = Straight();
  EXPECT_NEAR(s.bezierLength(), 400, 1e-2);
  EXPECT_NEAR(s.points[0].DistanceToOther(s.points[1], 20), 300, 1e-2);
  // With a second argument of 0 or below the distance is 0, although the anchors lie 300 apart.
  EXPECT_EQ(s.points[0].DistanceToOther(s.points[1], 0), 0);
  EXPECT_EQ(s.points[0].DistanceToOther(s.points[1], -3), 0);
}

TEST(ShapeSpline, PointOnSplineAtAndBeyondItsEnds) {
  const ShapeSpline s = Straight();
  struct Case { float delta; Vec2 expected; };
  // Fractions are of the whole length: 0.375 × 400 = 150 falls in the first segment, 0.875 × 400 =
  // 350 lies 50 into the second. Values outside 0..1 are held at the nearer end.
  for (const Case& c : {Case{0, {0, 0}}, Case{-0.5f, {0, 0}}, Case{-7, {0, 0}}, Case{0.375f, {150, 0}},
                        Case{0.875f, {350, 0}}, Case{1, {400, 0}}, Case{1.2f, {400, 0}}, Case{9, {400, 0}}})
    ExpectNear(s.PointOnSpline(c.delta), c.expected, 0.05f, "delta " + std::to_string(c.delta));
}

// Inside a segment the parameter grows with the fraction, whatever the handles do to speed.
TEST(ShapeSpline, PointsAreEvenInParameterInsideASegment) {
  ShapeSpline s;
  s.points = {Anchor({0, 0}, {}, {0, 0}), Anchor({300, 0}, {0, 0})};  // handles on the anchors: slow ends
  EXPECT_NEAR(s.PointOnSpline(0.25f).x, s.points[0].PointTowards(s.points[1], 0.25f).x, 1e-3);
  // With both handles on their anchors x is 300 × (3t² − 2t³), which gives 46.875 at t = 0.25;
  // even spacing along the length would give 75.
  EXPECT_LT(s.PointOnSpline(0.25f).x, 75);
}

TEST(ShapeSpline, DotsAndEmptyStrokes) {
  ShapeSpline dot;
  dot.points = {Anchor({12, -7})};
  EXPECT_EQ(dot.bezierLength(), 0);
  for (float d : {-1.f, 0.f, 0.5f, 1.f, 3.f}) EXPECT_EQ(dot.PointOnSpline(d), Vec2(12, -7)) << d;
  EXPECT_EQ(ShapeSpline{}.PointOnSpline(0.5f), Vec2(0, 0));
  EXPECT_EQ(ShapeSpline{}.bezierLength(), 0);
}

// A repeated anchor makes a segment without length: its place is the answer, never 0 / 0.
TEST(ShapeSpline, SegmentsWithoutLengthGiveTheirPlace) {
  ShapeSpline s;
  // The first segment has length 0 and the second 300, so fraction 0.5 means 150 units past the
  // repeated anchor: 5 + 150 = 155.
  s.points = {Anchor({5, 5}), Anchor({5, 5}, {}, {100, 0}), Anchor({305, 5}, {-100, 0})};
  ExpectNear(s.PointOnSpline(0), {5, 5}, 1e-4f, "start");
  ExpectNear(s.PointOnSpline(0.5f), {155, 5}, 0.05f, "middle");
  ShapeSpline flat;
  flat.points = {Anchor({5, 5}), Anchor({5, 5})};
  // A tolerance of 0 asks for the exact anchor, and a NaN would fail the comparison too.
  ExpectNear(flat.PointOnSpline(0.3f), {5, 5}, 0, "no length at all");
}

TEST(ShapeSpline, PointerPositionsFollowPointerLocation) {
  ShapeSpline s = Straight();
  s.pointerLocation = 0.5f;
  // 0.5 × 400 gives 200; the next pointer lies 20 units further on, a distance equal to the
  // default pointsStep.
  ExpectNear(s.pointerPosition(), {200, 0}, 0.05f, "pointer");
  ExpectNear(s.nextPointerPosition(), {220, 0}, 0.05f, "next pointer");
}

TEST(ShapePoint, HandlesAreStoredRelativeToTheAnchor) {
  ShapePoint p = Anchor({10, 20});
  // The setters take absolute positions and store the difference: (0, 0) − (10, 20) = (−10, −20).
  p.SetLeftCP({0, 0});
  p.SetRightCP({15, 25});
  EXPECT_EQ(p.relativeLeftCP, Vec2(-10, -20));
  EXPECT_EQ(p.relativeRightCP, Vec2(5, 5));
  p.position = {100, 100};  // moving the anchor carries its handles
  EXPECT_EQ(p.leftCP(), Vec2(90, 80));
  EXPECT_EQ(p.rightCP(), Vec2(105, 105));
}

TEST(ShapeRecords, NewRecordsCarryTheirDefaults) {
  const ShapeSpline s;
  EXPECT_EQ(ShapeSpline::bezierSteps, 20);
  EXPECT_EQ(s.pointsStep, 20);
  EXPECT_EQ(s.pointsScale, 20);
  EXPECT_EQ(s.pointerLocation, 0);
  EXPECT_TRUE(s.points.empty());
  for (float t : {0.f, 0.3f, 1.f}) EXPECT_EQ(s.scaleCurve.Evaluate(t), 1) << t;

  const quibbo::ShapeData d;
  EXPECT_EQ(d.tag, "Letter");
  EXPECT_EQ(d.scale, 1);
  EXPECT_EQ(d.offset, Vec2(0, 0));
  EXPECT_EQ(d.iconOffset, Vec2(0, 0));
  EXPECT_EQ(d.iconSize, Vec2(200, 200));
  EXPECT_TRUE(d.splines.empty());
  EXPECT_TRUE(d.markerPoints.empty());
  EXPECT_FALSE(d.bgImage);
  EXPECT_FALSE(d.icon);
}

}  // namespace
