// GamesToastsController: shows toasts from a pool of copies per style, at most
// `maxToastsVisible` at once, pushing the ones shown already aside by a step when a new one
// comes. It lives with its scene; the first controller of a scene takes `instance` and the next
// scene's controller takes over from a controller that is gone.
//
// Showing a toast:
//   1. it goes last among its siblings (drawn above the others);
//   2. it slides from its start point to its rest point and fades in over 0.4 s; its display
//      timer starts;
//   3. when `activeToasts` already holds maxToastsVisible toasts, the oldest leaves it and hides
//      over 0.3 s;
//   4. every toast in `movableToast`, oldest first, moves by the new toast's step over 0.4 s;
//   5. the new toast joins the back of both queues.
// A hidden toast leaves both queues 0.3 s after it starts to hide, and its copy is free again.
//
// Showing a style that has no template does nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/widgets/GameToast.h"
#include "engine/base/EnumNames.h"
#include "engine/object/Component.h"

namespace quibbo {

class GamesToastsController : public engine::Behaviour {
 public:
  enum class ToastStyle : std::int32_t { ACTION_WARNING = 0, INFO_TOAST = 1, TOP_TOAST = 2 };
  struct ToastStylePair {
    engine::Ref<GameToast> toast;  // the template
    ToastStyle style = ToastStyle::ACTION_WARNING;
  };

  inline static engine::Ref<GamesToastsController> instance;

  int maxToastsVisible = 2;
  std::vector<ToastStylePair> templates;
  std::map<ToastStyle, std::vector<engine::Ref<GameToast>>> toasts;  // the copies made so far
  std::map<ToastStyle, ToastStylePair> templateIndex;
  std::deque<engine::Ref<GameToast>> activeToasts;   // counted against the limit, oldest first
  std::deque<engine::Ref<GameToast>> movableToast;   // pushed aside by a newcomer, oldest first

  void Awake() override;

  // A free copy of the style's toast, made when none is free; null without a template.
  GameToast* GetToast(ToastStyle style);
  void ShowToast(GameToast* newToast);

  static void ShowToast(ToastStyle style, const std::string& message, std::shared_ptr<engine::Sprite> sprite);
  static void ShowToast(ToastStyle style, const std::string& message, ToastIconStyle iconStyle);
  static void ShowToast(ToastStyle style, const std::string& message);
  static void ShowTopToast(const std::string& message);

  // For scene bindings: ShowTopToast on this scene's controller.
  void ShowTopToastFromData(std::string message);
};

void RegisterGamesToastsController(engine::TypeRegistry& registry);

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::GamesToastsController::ToastStyle> {
  using E = quibbo::GamesToastsController::ToastStyle;
  static constexpr std::pair<const char*, E> values[] = {
      {"ACTION_WARNING", E::ACTION_WARNING}, {"INFO_TOAST", E::INFO_TOAST}, {"TOP_TOAST", E::TOP_TOAST}};
};
