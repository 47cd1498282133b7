// MainBGTouchInput: the sky. Each accepted tap turns day into night or night into day: the sky
// wheel turns half a round (sun down, moon up), the light dims or brightens, the colours change
// and onNight or onDay tells the rest of the scenery. The first tap brings the night.
#pragma once

#include "core/characters/QuibboAnimatedTouchInput.h"

namespace quibbo {

class AlphaTween;
class ColorTween;
class LightTween;
class RotationTween;

class MainBGTouchInput : public QuibboAnimatedTouchInput {
 public:
  engine::Ref<RotationTween> rotationTween;
  engine::Ref<LightTween> lightTween;
  engine::Ref<ColorTween> colorTween;
  engine::Ref<AlphaTween> alphaTween;  // its object is switched off before the first frame
  engine::BoundEvent onDay;
  engine::BoundEvent onNight;
  bool _state = true;  // true: it is day

  void Start() override;
  void OnActivated() override;
};

void RegisterMainBGTouchInput(engine::TypeRegistry& registry);

}  // namespace quibbo
