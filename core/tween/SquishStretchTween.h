// SquishStretchTween: a pulse of the local scale around 1 — (1 + s·xAxisPower, 1 + s·yAxisPower, 1)
// with s the curve at the progress. The backward pass reads the curve at 1 - progress, so it
// plays the pulse in reverse. With the defaults and a curve that rises and falls back to 0, the
// object squeezes sideways while stretching up and returns to its normal scale.
#pragma once

#include "core/tween/TweenBase.h"

namespace quibbo {

class SquishStretchTween : public TweenBase {
 public:
  float xAxisPower = -1;
  float yAxisPower = 1;

  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override;
  void OnInitialized() override {}
};

void RegisterSquishStretchTween(engine::TypeRegistry& registry);

}  // namespace quibbo
