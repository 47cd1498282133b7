// Hermite evaluation of easing curves.
#include "core/tween/EasingCurve.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {
namespace {

// Between two keys, a.time < t < b.time.
float Hermite(const Keyframe& a, const Keyframe& b, float t) {
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (t - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outSlope + h01 * b.value + h11 * dt * b.inSlope;
}

}  // namespace

float EasingCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (keys.size() == 1 || t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  std::size_t i = 1;
  while (i < keys.size() && keys[i].time < t) ++i;
  return Hermite(keys[i - 1], keys[i], t);
}

InlineCurve InlineCurve::Of(const EasingCurve& curve) {
  InlineCurve c;
  if (curve.keys.size() > 2) {
    c.count = kTooLong;
    return c;
  }
  c.count = static_cast<std::uint8_t>(curve.keys.size());
  if (c.count > 0) c.first = curve.keys.front();
  if (c.count > 0) c.last = curve.keys.back();
  return c;
}

float InlineCurve::Evaluate(float t) const {
  if (count == 0) return 0;
  if (count == 1 || t <= first.time) return first.value;
  if (t >= last.time) return last.value;
  return Hermite(first, last, t);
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
