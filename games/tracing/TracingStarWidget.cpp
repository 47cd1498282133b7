// The stars of the current shape.
#include "games/tracing/TracingStarWidget.h"

#include "core/tween/ScaleTween.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

namespace {
// Shows the stars earned so far. SetProgress replaces the running routine with a new one, and
// StarsRoutine switches on only the star of that progress, so earlier stars have to be on already
// from earlier calls; progress 0 clears them all.
constexpr const char* kStars = "starsRoutine";
constexpr float kBigStarDelay = 0.65f;
}  // namespace

TracingStarWidget* TracingStarWidget::SetProgress(int progress) {
  Initialize();
  // A big star still waiting out its delay is dropped here, or it would grow in after a reset to
  // 0.
  CancelRoutine(kStars);
  StartRoutine(kStars, StarsRoutine(this, progress));
  return this;
}

void TracingStarWidget::ClearBigStar() {
  if (!bigStarTween) return;
  // Stopped first, or a running tween would overwrite the zero scale.
  bigStarTween->StopTween(false);
  bigStarTween->SetScale({0, 0, 0});
}

void TracingStarWidget::Reveal(std::size_t index) {
  if (index >= stars.size() || !stars[index]) return;
  engine::GameObject& star = *stars[index];
  star.SetActive(true);
  if (auto* pop = star.GetComponent<ScaleTween>()) pop->PlayForward(true);
}

engine::Routine TracingStarWidget::StarsRoutine(engine::Ref<TracingStarWidget> self, int progress) {
  switch (progress) {
    case 0:
      self->ClearBigStar();
      for (const auto& star : self->stars)
        if (star) star->SetActive(false);
      break;
    case 1:
    case 2:
      self->ClearBigStar();
      self->Reveal(static_cast<std::size_t>(progress - 1));
      break;
    case 3:
      self->Reveal(2);
      co_yield engine::WaitForSeconds{kBigStarDelay};
      // The widget may be gone once the wait is over.
      if (!self) co_return;
      if (self->bigStarTween) self->bigStarTween->PlayForward(true);
      break;
    default:
      break;
  }
  co_yield nullptr;
}

void RegisterTracingStarWidget(engine::TypeRegistry& r) {
  r.Component<TracingStarWidget, WidgetBase>("TracingStarWidget")
      .Field("bigStarTween", &TracingStarWidget::bigStarTween)
      .Field("stars", &TracingStarWidget::stars)
      .Method("SetProgress", &TracingStarWidget::SetProgressFromData);
}

}  // namespace quibbo
