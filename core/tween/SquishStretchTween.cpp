// Squash-and-stretch pulses.
#include "core/tween/SquishStretchTween.h"

#include "engine/object/Transform.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Turns the curve's reading into a scale around 1: a reading of 0.5 with powers 0.2 and -0.2 gives
// (1.1, 0.9, 1). The result replaces the object's local scale rather than multiplying it.
void SquishStretchTween::AtProgress(float progress, PlaybackDirection direction) {
  const float s = curve.Evaluate(PathTime(progress, direction));
  transform().SetLocalScale({1 + s * xAxisPower, 1 + s * yAxisPower, 1});
}

// Goes to scale 1 whatever scale the object had before the pulse.
void SquishStretchTween::OnReset() { transform().SetLocalScale({1, 1, 1}); }

void RegisterSquishStretchTween(engine::TypeRegistry& r) {
  r.Component<SquishStretchTween, TweenBase>("SquishStretchTween")
      .Field("xAxisPower", &SquishStretchTween::xAxisPower)
      .Field("yAxisPower", &SquishStretchTween::yAxisPower);
}

}  // namespace quibbo
