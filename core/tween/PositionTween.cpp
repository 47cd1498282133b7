// Position tweens: UI rectangles, local or world positions.
#include "core/tween/PositionTween.h"

#include <cstddef>

#include "engine/object/Transform.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// A plain frame in a run reads the component's first line and the window of TweenBase's fields:
// from the callback count (the last 8 bytes of `_onProgress`) to the rectangle's handle. Where
// pointers are 8 bytes, that window is three whole lines, and what a frame writes (`value`,
// `_value`) sits in the last; a field added inside it would cost every tween of a run one more
// line a frame.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
constexpr std::size_t kWindow = offsetof(PositionTween, onProgress) - 8;
static_assert(sizeof(void*) != 8 || kWindow % 64 == 0);
static_assert(sizeof(void*) != 8 || offsetof(PositionTween, rect) + 8 <= kWindow + 3 * 64);
static_assert(sizeof(void*) != 8 || offsetof(PositionTween, value) >= kWindow + 2 * 64);
#pragma GCC diagnostic pop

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
