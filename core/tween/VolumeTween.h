// VolumeTween: the volume (linear, 0..1) of its audio channel, clamped. The channel is the one
// on its own object at initialization; code may point it at another (a background track's).
#pragma once

#include "core/tween/TweenBase.h"
#include "engine/audio/AudioSource.h"

namespace quibbo {

class VolumeTween : public TweenBase {
 public:
  float from = 0;
  float to = 1;
  float _value = 0;
  engine::Ref<engine::AudioSource> audioSource;  // found at initialization

  void SetVolume(float value);

  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override { SetVolume(from); }
  void OnInitialized() override;
};

void RegisterVolumeTween(engine::TypeRegistry& registry);

}  // namespace quibbo
