// ScaleTween: animates the local scale, unclamped, so an overshooting curve bounces past `to`.
#pragma once

#include "core/tween/TweenBase.h"

namespace quibbo {

class ScaleTween : public TweenBase {
 public:
  engine::Vec3 from{1, 1, 1};
  engine::Vec3 to{1, 1, 1};
  engine::Vec3 _value{1, 1, 1};

  // Writes the scale without touching the tween's state.
  void SetScale(engine::Vec3 scale);

  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override;
  void OnInitialized() override {}
};

void RegisterScaleTween(engine::TypeRegistry& registry);

}  // namespace quibbo
