// ShapeSpline: one tracing stroke — a chain of cubic Bézier segments between anchors, in the
// direction the child traces it — with the spacing and size of the trace points built along it.
// Lengths and points are measured on every call (20 chords a segment); nothing is cached, so a
// stroke may be edited freely.
#pragma once

#include <vector>

#include "core/tween/EasingCurve.h"
#include "data/ShapePoint.h"

namespace quibbo {

struct ShapeSpline {
  // Chords per segment when lengths are measured; shared by all strokes.
  static constexpr int bezierSteps = 20;

  std::vector<ShapePoint> points;  // anchors in tracing direction; one anchor is a dot
  float pointsStep = 20;           // spacing of the trace points, shape units; > 0
  float pointsScale = 20;          // trace-point radius before `scaleCurve`, shape units
  float pointerLocation = 0;       // fraction of the length where the start arrow sits
  EasingCurve scaleCurve = EasingCurve::Constant(1);  // radius multiplier over the fraction [0, 1]

  // Length in shape units; 0 for fewer than two anchors.
  float bezierLength() const;
  // The point at fraction `delta` of the length, in shape units: the first anchor below 0, the
  // last beyond 1, (0, 0) for a stroke without anchors.
  engine::Vec2 PointOnSpline(float delta) const;
  engine::Vec2 pointerPosition() const { return PointOnSpline(pointerLocation); }
  engine::Vec2 nextPointerPosition() const { return PointOnSpline(pointerLocation + 0.05f); }

 private:
  float SegmentLength(int k) const;
};

}  // namespace quibbo
