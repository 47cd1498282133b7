// ShapePoint: one anchor of a tracing stroke, in shape units (100 per world unit, y down), with
// its two Bézier handles stored relative to it so that moving the anchor carries them along.
#pragma once

#include "engine/base/Math.h"

namespace quibbo {

struct ShapePoint {
  engine::Vec2 position;
  engine::Vec2 relativeLeftCP;   // incoming handle, relative to `position`
  engine::Vec2 relativeRightCP;  // outgoing handle, relative to `position`
  int cpStyle = 0;               // handle style for editing tools; no meaning in the game

  engine::Vec2 leftCP() const { return position + relativeLeftCP; }
  void SetLeftCP(engine::Vec2 v) { relativeLeftCP = v - position; }
  engine::Vec2 rightCP() const { return position + relativeRightCP; }
  void SetRightCP(engine::Vec2 v) { relativeRightCP = v - position; }

  // The point at parameter t of the segment from this anchor to `other`: the cubic Bézier from
  // `position` through `rightCP` and other's `leftCP` to other's `position`.
  engine::Vec2 PointTowards(const ShapePoint& other, float t) const;
  // Length of that segment, approximated by `steps` chords; 0 when `steps` <= 0.
  float DistanceToOther(const ShapePoint& other, int steps) const;
};

}  // namespace quibbo
