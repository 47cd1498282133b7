// GameToast: its data, its show and its hide.
#include "core/ui/widgets/GameToast.h"

#include <algorithm>

#include "core/tween/AlphaTween.h"
#include "core/ui/widgets/GamesToastsController.h"
#include "engine/assets/Sprite.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace quibbo {
namespace {
// A toast's life runs from ShowToast, which starts the slide, the fade and the display timer, to
// Hide, which fades it and starts a second timer that ends in LeaveQueues. In between `available`
// is false, so the controller does not hand out a copy that is still on screen or fading. SetData
// records the owner whose queues the toast later leaves.
constexpr float kShowSeconds = 0.4f;
constexpr float kHideSeconds = 0.3f;
}  // namespace

void GameToast::Awake() {
  WidgetBase::Awake();
  available = true;
}

void GameToast::SetData(GamesToastsController* newOwner, const std::string& text,
                        std::shared_ptr<engine::Sprite> sprite) {
  owner = newOwner;
  if (GamesToastsIcon* icon = toastIcon.Get()) icon->SetIcon(std::move(sprite));
  SetToastText(text);
}

void GameToast::SetData(GamesToastsController* newOwner, const std::string& text, ToastIconStyle style) {
  owner = newOwner;
  if (GamesToastsIcon* icon = toastIcon.Get()) icon->SetIcon(style);
  SetToastText(text);
}

void GameToast::SetData(GamesToastsController* newOwner, const std::string& text) {
  SetData(newOwner, text, ToastIconStyle::NONE);
}

void GameToast::SetToastText(const std::string& text) {
  if (engine::Text* label = tostText.Get()) label->SetText(text);
}

void GameToast::ShowToast() { ShowToast(displayTime, initialFromPosition, initialToPosition); }

void GameToast::ShowToast(float time, engine::Vec2 fromPosition, engine::Vec2 toPosition) {
  if (AlphaTween* fade = alphaTween.Get()) fade->OnReset();
  MoveTo({fromPosition, 0}, {toPosition, 0}, kShowSeconds);
  Show(kShowSeconds);
  available = false;
  // The callback holds a Ref instead of a bare `this`, so it does nothing if the toast is gone
  // when the timer ends.
  engine::Ref<GameToast> self(this);
  // The timer starts together with the slide and so includes it: with a time of 2 s and a slide of
  // 0.4 s, the toast rests for 1.6 s before it starts to hide.
  StartRoutine("displayCoroutine", time, [self] {
    if (GameToast* t = self.Get()) t->Hide(kHideSeconds);
  }, {});
}

void GameToast::Hide(float time) {
  if (IsRoutineActive("removeFromQueue")) return;
  WidgetBase::Hide(time);
  CancelRoutine("displayCoroutine");
  engine::Ref<GameToast> self(this);
  // Runs for the same time as the fade, so the copy becomes free when it has faded, not before.
  StartRoutine("removeFromQueue", time, [self] {
    if (GameToast* t = self.Get()) t->LeaveQueues();
  }, {});
}

void GameToast::LeaveQueues() {
  // This toast leaves the queues wherever it stands in them: toasts of different display times
  // do not hide in the order they came, and taking the oldest instead would drop a toast that
  // is still on screen from the count and keep a hidden one in it.
  if (GamesToastsController* c = owner.Get()) {
    auto drop = [this](std::deque<engine::Ref<GameToast>>& queue) {
      // Not finding the toast is normal: one pushed out by the limit has already left activeToasts
      // but still stands in movableToast, which is why each queue is searched on its own.
      auto it = std::find_if(queue.begin(), queue.end(), [this](const engine::Ref<GameToast>& t) { return t.Get() == this; });
      if (it != queue.end()) queue.erase(it);
    };
    drop(c->activeToasts);
    drop(c->movableToast);
  }
  // Comes after both queues have dropped the toast, since a copy reused while still queued would
  // stand there twice. It is set without an owner too.
  available = true;
}

void RegisterGameToast(engine::TypeRegistry& r) {
  r.Component<GameToast, WidgetBase>("GameToast")
      .Field("toastIcon", &GameToast::toastIcon)
      .Field("tostText", &GameToast::tostText)
      .Field("displayTime", &GameToast::displayTime)
      .Field("initialFromPosition", &GameToast::initialFromPosition)
      .Field("initialToPosition", &GameToast::initialToPosition)
      .Field("toastStepDistance", &GameToast::toastStepDistance)
      .Method("ShowToast", static_cast<void (GameToast::*)()>(&GameToast::ShowToast))
      .Method("SetToastText", &GameToast::SetToastText);
}

}  // namespace quibbo
