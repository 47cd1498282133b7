// Volume fades.
#include "core/tween/VolumeTween.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Finds the audio source once at initialization, then writes each eased volume through SetVolume,
// which does nothing while the handle is empty.
void VolumeTween::OnInitialized() { audioSource = gameObject().GetComponent<engine::AudioSource>(); }

void VolumeTween::SetVolume(float v) {
  if (auto* s = audioSource.Get()) s->volume = v;
}

void VolumeTween::AtProgress(float progress, PlaybackDirection direction) {
  // With `from` 0 and `to` 1, a weight of 0.25 gives 0.25 forward and 0.75 backward.
  _value = Interpolate(from, to, PassWeight(progress), direction, Clamping::Clamped);
  SetVolume(_value);
}

void RegisterVolumeTween(engine::TypeRegistry& r) {
  r.Component<VolumeTween, TweenBase>("VolumeTween")
      .Field("from", &VolumeTween::from)
      .Field("to", &VolumeTween::to)
      .Field("audioSource", &VolumeTween::audioSource)
      .Method("SetVolume", &VolumeTween::SetVolume);
}

}  // namespace quibbo
