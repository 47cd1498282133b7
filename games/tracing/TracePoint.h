// TracePoint: one judged point of a stroke, in world space — the finger reaches it by touching
// its circle, in stroke order.
#pragma once

#include "engine/base/Math.h"

namespace quibbo {

struct TracePoint {
  engine::Vec2 position;  // world units
  float radius = 0;       // world units
  bool state = false;     // reached during the current attempt
};

}  // namespace quibbo
