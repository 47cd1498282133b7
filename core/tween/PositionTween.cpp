// Position tweens: UI rectangles, local or world positions.
#include "core/tween/PositionTween.h"

#include "engine/object/Transform.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

void PositionTween::OnInitialized() { rect = gameObject().GetComponent<engine::RectTransform>(); }


void PositionTween::FromCurrentPosition() {
  if (auto* r = rect.Get()) from = engine::Vec3(r->anchoredPosition(), 0);
  else from = transform().localPosition();
}

void PositionTween::AtProgress(float progress, PlaybackDirection direction) { Write(PassWeight(progress), direction); }

std::size_t PositionTween::UpdateRun(const std::vector<engine::Component*>& list, std::size_t index) {
  return StepRun<PositionTween>(list, index);
}

void PositionTween::OnReset() { transform().SetLocalPosition(from); }

void RegisterPositionTween(engine::TypeRegistry& r) {
  r.Component<PositionTween, TweenBase>("PositionTween")
      .Field("from", &PositionTween::from)
      .Field("to", &PositionTween::to)
      .Field("local", &PositionTween::local)
      .Method("FromCurrentPosition", &PositionTween::FromCurrentPosition);
}

}  // namespace quibbo
