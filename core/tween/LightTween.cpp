// Light intensity tweens.
#include "core/tween/LightTween.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Looks up the light on the tween's own object once, then maps each progress step to an intensity
// between the two ends and writes it through the setter that a reset also uses.
void LightTween::OnInitialized() { _light = gameObject().GetComponent<engine::Light2D>(); }

void LightTween::SetIntensity(float v) {
  // Without a light nothing is written, and `_value` alone tracks the progress.
  if (auto* l = _light.Get()) l->intensity = v;
}

void LightTween::AtProgress(float progress, PlaybackDirection direction) {
  _value = Interpolate(from, to, PassWeight(progress), direction, Clamping::Clamped);
  SetIntensity(_value);
}

void RegisterLightTween(engine::TypeRegistry& r) {
  r.Component<LightTween, TweenBase>("LightTween")
      .Field("from", &LightTween::from)
      .Field("to", &LightTween::to)
      .Method("SetIntensity", &LightTween::SetIntensity);
}

}  // namespace quibbo
