// Colour gradients.
#include "core/vfx/ColorGradient.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Finds the first key at or after t and blends towards it from the key before, which relies on the
// keys being in rising time.
engine::Color ColorGradient::Evaluate(float t) const {
  if (keys.empty()) return engine::Color::White();
  if (t <= keys.front().time) return keys.front().color;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    const GradientKey& a = keys[i - 1];
    const GradientKey& b = keys[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      // Between keys at 0.2 and 0.6, t = 0.3 gives a quarter of the way.
      return span > 0 ? engine::Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
  }
  return keys.back().color;
}

void RegisterColorGradient(engine::TypeRegistry& r) {
  r.Record<GradientKey>("GradientKey").Field("time", &GradientKey::time).Field("color", &GradientKey::color);
  r.Record<ColorGradient>("ColorGradient").Field("keys", &ColorGradient::keys);
}

}  // namespace quibbo
