// Rotation tweens and their one-sided z angles.
#include "core/tween/RotationTween.h"

#include "engine/object/Transform.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Blends two sets of Euler angles by progress and writes them as the local rotation; a forward
// play may first rewrite the z ends.
void RotationTween::SetRotation(engine::Vec3 rotation) { transform().SetLocalEulerAngles(rotation); }

void RotationTween::PlayForward(bool resetValue) {
  // Runs before the base call so that playback starts with the adjusted ends. With angles inside
  // one turn, a replay finds no opposite signs and shifts nothing more.
  if (from.z < 0 && to.z > 0) to.z -= 360;
  else if (from.z > 0 && to.z < 0) from.z -= 360;
  TweenBase::PlayForward(resetValue);
}

void RotationTween::AtProgress(float progress, PlaybackDirection direction) {
  _value = Interpolate(from, to, PassWeight(progress), direction, Clamping::Unclamped);
  SetRotation(_value);
}

void RotationTween::OnReset() { SetRotation(from); }

void RegisterRotationTween(engine::TypeRegistry& r) {
  r.Component<RotationTween, TweenBase>("RotationTween").Field("from", &RotationTween::from).Field("to", &RotationTween::to);
}

}  // namespace quibbo
