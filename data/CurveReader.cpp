// Easing curves in data files.
#include "data/CurveReader.h"

namespace quibbo {

void ReadFields(ObjectFields& f, Keyframe& key) {
  f.Field("time", key.time).Field("value", key.value).Field("inSlope", key.inSlope).Field("outSlope", key.outSlope);
}

void ReadFields(ObjectFields& f, EasingCurve& curve) { f.Field("keys", curve.keys); }

}  // namespace quibbo
