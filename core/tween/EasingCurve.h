// EasingCurve: a keyframed float curve — keys of time, value, in-slope and out-slope, cubic
// Hermite between keys — read at a progress, usually in [0, 1]. Before the first key it holds
// the first value, after the last key the last value.
#pragma once

#include <cstdint>
#include <vector>

namespace engine { class TypeRegistry; }

namespace quibbo {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inSlope = 0;
  float outSlope = 0;
};

struct EasingCurve {
  std::vector<Keyframe> keys;

  float Evaluate(float t) const;
  // The curve with constant `value` (two keys with flat tangents).
  static EasingCurve Constant(float value);
};

// The cubic between two keys, for a.time < t < b.time. Inline: the tweens' frame step reads a
// curve once a frame each.
[[gnu::always_inline]] inline float Hermite(const Keyframe& a, const Keyframe& b, float t) {
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (t - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outSlope + h01 * b.value + h11 * dt * b.inSlope;
}

// A curve of at most two keys (the linear one among them) copied out of an EasingCurve, read
// without going to the heap; the same numbers as the curve it came from. A longer curve does not
// fit, and is read from its keys.
struct InlineCurve {
  static constexpr std::uint8_t kTooLong = 3;
  std::uint8_t count = 0;  // keys held, or kTooLong
  Keyframe first, last;

  static InlineCurve Of(const EasingCurve& curve);
  bool fits() const { return count != kTooLong; }
  [[gnu::always_inline]] float Evaluate(float t) const {
    if (count == 0) return 0;
    if (count == 1 || t <= first.time) return first.value;
    if (t >= last.time) return last.value;
    return Hermite(first, last, t);
  }
};

void RegisterEasingCurve(engine::TypeRegistry& registry);

}  // namespace quibbo
