// SizeTween: the size of its UI rectangle, else the draw size of its sprite; clamped. With
// neither, nothing is written. OnReset writes the rectangle only.
#pragma once

#include "core/tween/TweenBase.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/SpriteRenderer.h"

namespace quibbo {

class SizeTween : public TweenBase {
 public:
  engine::Vec2 from{};
  engine::Vec2 to{};
  engine::Vec2 _value{};
  engine::Ref<engine::RectTransform> rect;       // found at initialization
  engine::Ref<engine::SpriteRenderer> sprite;     // found at initialization

  void SetSize(engine::Vec2 size);

  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override;
  void OnInitialized() override;
};

void RegisterSizeTween(engine::TypeRegistry& registry);

}  // namespace quibbo
