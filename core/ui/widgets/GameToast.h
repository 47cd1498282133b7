// GameToast: a short message that slides in, stays `displayTime` seconds and fades out. Copies
// are pooled by GamesToastsController and never destroyed; `available` marks a free copy.
//
// | phase      | named routine       | lasts               | ends with                          |
// |------------|---------------------|---------------------|------------------------------------|
// | shown      | "displayCoroutine"  | displayTime         | Hide(0.3)                          |
// | hiding     | "removeFromQueue"   | the hide's duration | off the owner's queues; available  |
//
// Slide and fade-in take 0.4 s. Hiding cancels "displayCoroutine", so a toast pushed out early
// by the limit is not hidden a second time; a Hide while "removeFromQueue" runs does nothing.
#pragma once

#include <memory>
#include <string>

#include "core/ui/widgets/GamesToastsIcon.h"
#include "core/ui/widgets/WidgetBase.h"

namespace engine {
class Text;
struct Sprite;
}  // namespace engine

namespace quibbo {

class GamesToastsController;

class GameToast : public WidgetBase {
 public:
  engine::Ref<GamesToastsIcon> toastIcon;
  engine::Ref<engine::Text> tostText;
  float displayTime = 2;              // seconds
  engine::Vec2 initialFromPosition;   // where it slides in from
  engine::Vec2 initialToPosition;     // where it comes to rest
  engine::Vec2 toastStepDistance;     // how far the toasts shown already move when this one comes
  bool available = false;
  engine::Ref<GamesToastsController> owner;

  void Awake() override;

  void SetData(GamesToastsController* owner, const std::string& text, std::shared_ptr<engine::Sprite> sprite);
  void SetData(GamesToastsController* owner, const std::string& text, ToastIconStyle style);
  void SetData(GamesToastsController* owner, const std::string& text);
  void SetToastText(const std::string& text);
  void ShowToast();
  void ShowToast(float displayTime, engine::Vec2 fromPosition, engine::Vec2 toPosition);
  void Hide(float time) override;

 private:
  void LeaveQueues();
};

void RegisterGameToast(engine::TypeRegistry& registry);

}  // namespace quibbo
