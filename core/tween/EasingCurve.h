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

// A curve of at most two keys (the linear one among them) copied out of an EasingCurve, read
// without going to the heap; the same numbers as the curve it came from. A longer curve does not
// fit, and is read from its keys.
struct InlineCurve {
  static constexpr std::uint8_t kTooLong = 3;
  std::uint8_t count = 0;  // keys held, or kTooLong
  Keyframe first, last;

  static InlineCurve Of(const EasingCurve& curve);
  bool fits() const { return count != kTooLong; }
  float Evaluate(float t) const;
};

void RegisterEasingCurve(engine::TypeRegistry& registry);

}  // namespace quibbo
