// EasingCurve: a keyframed float curve — keys of time, value, in-slope and out-slope, cubic
// Hermite between keys — read at a progress, usually in [0, 1]. Before the first key it holds
// the first value, after the last key the last value.
#pragma once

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

void RegisterEasingCurve(engine::TypeRegistry& registry);

}  // namespace quibbo
