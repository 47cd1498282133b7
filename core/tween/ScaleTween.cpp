// Scale tweens.
#include "core/tween/ScaleTween.h"

#include "engine/object/Transform.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Blends two scales by progress and writes the result as the local scale; a reset writes the start
// scale directly and leaves `_value` as it was.
void ScaleTween::SetScale(engine::Vec3 scale) { transform().SetLocalScale(scale); }

void ScaleTween::AtProgress(float progress, PlaybackDirection direction) {
  // Played forward from 1 to 2, a weight of 1.1 gives 2.1.
  _value = Interpolate(from, to, PassWeight(progress), direction, Clamping::Unclamped);
  SetScale(_value);
}

void ScaleTween::OnReset() { SetScale(from); }

void RegisterScaleTween(engine::TypeRegistry& r) {
  r.Component<ScaleTween, TweenBase>("ScaleTween")
      .Field("from", &ScaleTween::from)
      .Field("to", &ScaleTween::to);
}

}  // namespace quibbo
