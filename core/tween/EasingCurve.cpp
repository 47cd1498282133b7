// Hermite evaluation of easing curves.
#include "core/tween/EasingCurve.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {
// Reads a curve by finding the two keys around t and blending them, and makes the small copies
// that are read without the key list. The search relies on keys sorted by time.
float EasingCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // Here t lies strictly between the first and last key times, so keys[i - 1] exists and the loop
  // stops at the last key at the latest.
  std::size_t i = 1;
  while (i < keys.size() && keys[i].time < t) ++i;
  return Hermite(keys[i - 1], keys[i], t);
}

InlineCurve InlineCurve::Of(const EasingCurve& curve) {
  InlineCurve c;
  if (curve.keys.size() > 2) {
    // The two keys stay at their defaults, so callers must test fits() first: Evaluate on this
    // copy would give 0.
    c.count = kTooLong;
    return c;
  }
  c.count = static_cast<std::uint8_t>(curve.keys.size());
  if (c.count > 0) c.first = curve.keys.front();
  if (c.count > 0) c.last = curve.keys.back();
  return c;
}

EasingCurve EasingCurve::Constant(float value) { return {{{0, value, 0, 0}, {1, value, 0, 0}}}; }

void RegisterEasingCurve(engine::TypeRegistry& r) {
  r.Record<Keyframe>("Keyframe")
      .Field("time", &Keyframe::time)
      .Field("value", &Keyframe::value)
      .Field("inSlope", &Keyframe::inSlope)
      .Field("outSlope", &Keyframe::outSlope);
  r.Record<EasingCurve>("EasingCurve").Field("keys", &EasingCurve::keys);
}

}  // namespace quibbo
