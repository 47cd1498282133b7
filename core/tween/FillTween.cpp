// Fill bars.
#include "core/tween/FillTween.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Finds the image once, then turns each progress step into a fill amount between the two ends and
// writes it.
void FillTween::OnInitialized() { image = gameObject().GetComponent<engine::Image>(); }

void FillTween::SetFillValue(float v) {
  // With no image the write is skipped, while `_value` still follows the progress.
  if (auto* i = image.Get()) i->SetFillAmount(v);
}

void FillTween::AtProgress(float progress, PlaybackDirection direction) {
  _value = Interpolate(from, to, PassWeight(progress), direction, Clamping::Clamped);
  SetFillValue(_value);
}

void RegisterFillTween(engine::TypeRegistry& r) {
  r.Component<FillTween, TweenBase>("FillTween")
      .Field("from", &FillTween::from)
      .Field("to", &FillTween::to)
      .Method("SetFillValue", &FillTween::SetFillValue);
}

}  // namespace quibbo
