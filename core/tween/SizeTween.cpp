// Size tweens: UI rectangles or sprite draw sizes.
#include "core/tween/SizeTween.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Looks up both possible targets once and blends a size on each progress step. The setter picks
// the target on every write, so a sprite beside a rectangle keeps its own draw size.
void SizeTween::OnInitialized() {
  rect = gameObject().GetComponent<engine::RectTransform>();
  sprite = gameObject().GetComponent<engine::SpriteRenderer>();
}

void SizeTween::SetSize(engine::Vec2 s) {
  if (auto* r = rect.Get()) r->SetSize(s);
  else if (auto* sp = sprite.Get()) sp->SetSize(s);
}

void SizeTween::AtProgress(float progress, PlaybackDirection direction) {
  _value = Interpolate(from, to, PassWeight(progress), direction, Clamping::Clamped);
  SetSize(_value);
}

void SizeTween::OnReset() {
  // Writes the rectangle directly instead of going through SetSize, and `_value` keeps the last
  // blended size.
  if (auto* r = rect.Get()) r->SetSize(from);
}

void RegisterSizeTween(engine::TypeRegistry& r) {
  r.Component<SizeTween, TweenBase>("SizeTween")
      .Field("from", &SizeTween::from)
      .Field("to", &SizeTween::to)
      .Method("SetSize", &SizeTween::SetSize);
}

}  // namespace quibbo
