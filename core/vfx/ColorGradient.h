// ColorGradient: colours along 0..1, blended linearly between keys (alpha too). Before the first
// key it holds the first colour, after the last the last; with no keys it is white.
//
// Scene data:  "gradient": { "keys": [ { "time": 0, "color": [1, 0.9, 0.3, 1] },
//                                      { "time": 1, "color": [1, 1, 1, 1] } ] }
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

struct GradientKey {
  float time = 0;
  engine::Color color = engine::Color::White();
};

struct ColorGradient {
  std::vector<GradientKey> keys;  // in rising time

  engine::Color Evaluate(float time) const;
};

void RegisterColorGradient(engine::TypeRegistry& registry);

}  // namespace quibbo
