// Gradient: a colour that changes along 0..1 — colour keys and alpha keys, blended linearly
// between keys (or held until the next key in Fixed mode), clamped outside the first and last.
// Scene data writes it as a record:
//   { "colorKeys": [ { "color": [1, 0, 0, 1], "time": 0 }, { "color": [0, 0, 1, 1], "time": 1 } ],
//     "alphaKeys": [ { "alpha": 1, "time": 0 } ], "mode": "Blend" }
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

class TypeRegistry;

struct GradientColorKey {
  Color color = Color::White();
  float time = 0;
};
struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};
enum class GradientMode { Blend, Fixed };

struct Gradient {
  std::vector<GradientColorKey> colorKeys;  // none: white
  std::vector<GradientAlphaKey> alphaKeys;  // none: opaque
  GradientMode mode = GradientMode::Blend;

  Color Evaluate(float time) const;
};

void RegisterGradient(TypeRegistry& r);

}  // namespace engine
