// FillTween: the fill amount of its UI image, clamped. Reset empties the bar (0), whatever
// `from` is.
#pragma once

#include "core/tween/TweenBase.h"
#include "engine/ui/Image.h"

namespace quibbo {

class FillTween : public TweenBase {
 public:
  float from = 0;
  float to = 1;
  float _value = 0;
  engine::Ref<engine::Image> image;  // found at initialization

  void SetFillValue(float value);

  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override { SetFillValue(0); }
  void OnInitialized() override;
};

void RegisterFillTween(engine::TypeRegistry& registry);

}  // namespace quibbo
