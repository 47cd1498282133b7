// GamesToastsController: the pool, the limit and the stacking of toasts.
#include "core/ui/widgets/GamesToastsController.h"

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {
namespace {
// The static ShowToast overloads reach the controller through `instance`, take a copy from
// GetToast, fill it with SetData and pass it to the member ShowToast, which queues it. A copy
// counts as free until that last step, so two GetToast calls in a row for one style can return the
// same copy.
constexpr float kStepSeconds = 0.4f;
constexpr float kPushedOutHideSeconds = 0.3f;
}  // namespace

void GamesToastsController::Awake() {
  if (instance) return;  // a second controller in the scene takes no part
  instance = this;
  toasts.clear();
  activeToasts.clear();
  movableToast.clear();
  templateIndex.clear();
  // When two templates share a style, the later one in the list wins.
  for (const ToastStylePair& pair : templates) templateIndex[pair.style] = pair;
}

GameToast* GamesToastsController::GetToast(ToastStyle style) {
  std::vector<engine::Ref<GameToast>>& pool = toasts[style];
  // A copy that is still fading is not free, so a pool can grow past maxToastsVisible: with a
  // limit of 2, a third toast may need a third copy while the oldest hides.
  for (const auto& copy : pool)
    if (GameToast* t = copy.Get(); t && t->available) return t;
  auto it = templateIndex.find(style);
  const GameToast* pattern = it == templateIndex.end() ? nullptr : it->second.toast.Get();
  if (!pattern) return nullptr;
  GameToast* made = world().Instantiate(*pattern, &transform());
  if (!made) return nullptr;
  made->SetVisibility(0);
  made->transform().SetLocalScale({1, 1, 1});
  pool.emplace_back(made);
  return made;
}

void GamesToastsController::ShowToast(GameToast* newToast) {
  if (!newToast) return;
  newToast->transform().SetAsLastSibling();
  newToast->ShowToast(newToast->displayTime, newToast->initialFromPosition, newToast->initialToPosition);
  // The newcomer is not queued yet: with a limit of 2 and two active toasts, one leaves and the
  // newcomer makes it two again. The empty test keeps front() valid for a limit of 0, where one
  // toast is still shown. The cast keeps the comparison signed.
  if (!activeToasts.empty() && static_cast<int>(activeToasts.size()) >= maxToastsVisible) {
    engine::Ref<GameToast> oldest = activeToasts.front();
    // Removed here because Hide takes a toast off the queues only after its fade, and until then
    // it would still count against the limit.
    activeToasts.pop_front();
    if (oldest) oldest->Hide(kPushedOutHideSeconds);
  }
  const engine::Vec3 step{newToast->toastStepDistance, 0};
  // A toast just pushed out is still in this queue and moves along while it fades; the newcomer
  // joins afterwards, so its own step does not shift it.
  for (const auto& shown : movableToast)
    if (GameToast* t = shown.Get()) t->MoveRelative(step, kStepSeconds);
  activeToasts.emplace_back(newToast);
  movableToast.emplace_back(newToast);
}

void GamesToastsController::ShowToast(ToastStyle style, const std::string& message,
                                      std::shared_ptr<engine::Sprite> sprite) {
  GamesToastsController* c = instance.Get();
  GameToast* toast = c ? c->GetToast(style) : nullptr;
  if (!toast) return;
  toast->SetData(c, message, std::move(sprite));
  c->ShowToast(toast);
}

void GamesToastsController::ShowToast(ToastStyle style, const std::string& message, ToastIconStyle iconStyle) {
  GamesToastsController* c = instance.Get();
  GameToast* toast = c ? c->GetToast(style) : nullptr;
  if (!toast) return;
  toast->SetData(c, message, iconStyle);
  c->ShowToast(toast);
}

void GamesToastsController::ShowToast(ToastStyle style, const std::string& message) {
  ShowToast(style, message, ToastIconStyle::NONE);
}

void GamesToastsController::ShowTopToast(const std::string& message) { ShowToast(ToastStyle::TOP_TOAST, message); }

// Goes through `instance`, so a call bound to a second controller still shows the toast on the one
// that holds it.
void GamesToastsController::ShowTopToastFromData(std::string message) { ShowTopToast(message); }

void RegisterGamesToastsController(engine::TypeRegistry& r) {
  using C = GamesToastsController;
  r.Enum<C::ToastStyle>("GamesToastsController.ToastStyle");
  r.Record<C::ToastStylePair>("ToastStylePair").Field("toast", &C::ToastStylePair::toast).Field("style", &C::ToastStylePair::style);
  r.Component<C>("GamesToastsController")
      .Field("maxToastsVisible", &C::maxToastsVisible)
      .Field("templates", &C::templates)
      .Method("ShowTopToast", &C::ShowTopToastFromData);
}

}  // namespace quibbo
