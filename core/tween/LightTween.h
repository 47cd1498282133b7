// LightTween: the intensity of its light (the world's global light), clamped.
#pragma once

#include "core/tween/TweenBase.h"
#include "engine/render/Light2D.h"

namespace quibbo {

class LightTween : public TweenBase {
 public:
  float from = 0;
  float to = 1;
  float _value = 0;
  engine::Ref<engine::Light2D> _light;  // found at initialization

  void SetIntensity(float value);

  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override { SetIntensity(from); }
  void OnInitialized() override;
};

void RegisterLightTween(engine::TypeRegistry& registry);

}  // namespace quibbo
