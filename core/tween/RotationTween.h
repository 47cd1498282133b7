// RotationTween: animates the local Euler angles (degrees), unclamped. Playing forward first
// brings z angles of opposite signs onto one side, and keeps that change in the fields:
//
// | from.z, to.z before PlayForward | stored afterwards      | the turn                  |
// |---------------------------------|------------------------|---------------------------|
// | -30, 30                         | -30, -330              | 300 degrees through -180  |
// | 350, -10                        | -10, -10               | none                      |
// | same signs, or a zero           | unchanged              | as given                  |
//
// PlayBackward makes no such change.
#pragma once

#include "core/tween/TweenBase.h"

namespace quibbo {

class RotationTween : public TweenBase {
 public:
  engine::Vec3 from{};
  engine::Vec3 to{};
  engine::Vec3 _value{};

  // Writes the local angles without touching the tween's state.
  void SetRotation(engine::Vec3 rotation);

  void PlayForward(bool resetValue) override;
  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override;
  void OnInitialized() override {}
};

void RegisterRotationTween(engine::TypeRegistry& registry);

}  // namespace quibbo
