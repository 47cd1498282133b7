// MenuScreen: one screen of a canvas's screen stack (a main screen, a picker, a prompt, a
// minigame's screen). It knows how to show and hide itself — its first tween plays forward to
// show and backward to hide, its UI group takes and gives up input — and what back does
// (`onBack`, bound in scene data). Which screen follows which is the business of its controller
// and of the calls bound in data.
//
// | call          | when already so | isOpened | with defaultCalls                      | then    |
// |---------------|-----------------|----------|----------------------------------------|---------|
// | Open()        | nothing at all  | true     | tween forward; interactable; blocks    | onOpen  |
// | Close()       | runs again      | false    | tween backward; not interactable; not  | onClose |
// |               |                 |          | blocking                               |         |
// | OnBack()      | —               | —        | —                                      | onBack, then the back sound |
//
// The default screen counts as open from before the first frame on, without tween or onOpen:
// its look at start is the scene's.
#pragma once

#include <string>

#include "core/routines/RoutinesBase.h"
#include "engine/object/Ref.h"
#include "engine/registry/BoundEvent.h"

namespace engine {
class CanvasGroup;
class LayoutElement;
class RectTransform;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class MenuController;
class TweenBase;

class MenuScreen : public RoutinesBase {
 public:
  engine::BoundEvent onClose;
  engine::BoundEvent onOpen;
  engine::BoundEvent onBack;
  std::string onBackSoundFX = "menu_back";  // empty: back is silent
  bool default_ = false;                    // "default" in scene data: open when the scene starts
  bool isOpened = false;
  bool defaultCalls = true;                 // Open/Close drive tween and group; a prompt declines on back
  engine::Ref<MenuController> menuController;
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::LayoutElement> layoutElement;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<TweenBase> tween;

  // The UI group's interactable flag; without a group, whether the object is active in the scene.
  bool interactable() const;

  void Awake() override;
  void Start() override;

  virtual void Open();
  virtual void Close();
  virtual void OnBack();
  void SetInteractable(bool state);
};

void RegisterMenuScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
