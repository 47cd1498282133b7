// Reading easing curves: { "keys": [ { "time": 0, "value": 0, "inSlope": 1, "outSlope": 1 } ] }.
#pragma once

#include "core/tween/EasingCurve.h"
#include "data/DataReader.h"

namespace quibbo {

void ReadFields(ObjectFields& f, Keyframe& key);
void ReadFields(ObjectFields& f, EasingCurve& curve);

}  // namespace quibbo
