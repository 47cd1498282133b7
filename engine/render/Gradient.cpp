// Gradient evaluation and its registration as a record.
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/registry/TypeRegistry.h"

template <>
struct engine::EnumNames<engine::GradientMode> {
  static constexpr std::pair<const char*, GradientMode> values[] = {{"Blend", GradientMode::Blend}, {"Fixed", GradientMode::Fixed}};
};

namespace engine {
namespace {
// The value at `t` of the keys in time order (`get` reads a key's value, `mix` mixes two). Keys
// are written in order as a rule; only those that are not are sorted, in a copy.
template <class Key, class V, class Get, class Mix>
V Sample(const std::vector<Key>& given, float t, GradientMode mode, V fallback, Get get, Mix mix) {
  if (given.empty()) return fallback;
  const auto earlier = [](const Key& a, const Key& b) { return a.time < b.time; };
  std::vector<Key> sorted;
  if (!std::is_sorted(given.begin(), given.end(), earlier)) {
    sorted = given;
    std::stable_sort(sorted.begin(), sorted.end(), earlier);
  }
  const std::vector<Key>& keys = sorted.empty() ? given : sorted;
  if (t <= keys.front().time) return get(keys.front());
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t > keys[i].time) continue;
    if (mode == GradientMode::Fixed) return get(keys[i]);
    const float span = keys[i].time - keys[i - 1].time;
    return mix(get(keys[i - 1]), get(keys[i]), span > 0 ? (t - keys[i - 1].time) / span : 1);
  }
  return get(keys.back());
}
}  // namespace

Color Gradient::Evaluate(float t) const {
  const Color c = Sample(colorKeys, t, mode, Color::White(), [](const GradientColorKey& k) { return k.color; },
                         [](Color a, Color b, float w) { return Color::Lerp(a, b, w); });
  const float a = Sample(alphaKeys, t, mode, 1.f, [](const GradientAlphaKey& k) { return k.alpha; },
                         [](float x, float y, float w) { return Lerp(x, y, w); });
  return {c.r, c.g, c.b, a};
}

void RegisterGradient(TypeRegistry& r) {
  r.Enum<GradientMode>("GradientMode");
  r.Record<GradientColorKey>("GradientColorKey").Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
  r.Record<GradientAlphaKey>("GradientAlphaKey").Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
  r.Record<Gradient>("Gradient")
      .Field("colorKeys", &Gradient::colorKeys)
      .Field("alphaKeys", &Gradient::alphaKeys)
      .Field("mode", &Gradient::mode);
}

}  // namespace engine
