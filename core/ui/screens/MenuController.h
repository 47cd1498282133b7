// MenuController: the screen stack of one canvas. Opening pushes a screen over the ones already
// open (they stay open underneath); closing pops the top one and makes the one below current
// again. The back key (Escape) goes to the top screen.
//
// Back key, every frame, in each controller:
//   1. nothing unless the back key went down in this frame;
//   2. nothing while an overlay (PersistantMenuController::current, alive) has screens open —
//      as they were at the frame's first look at the key, so one press has one handler: the
//      overlay takes the key in its own frame step;
//   3. nothing with an empty stack;
//   4. the top screen's OnBack() when it is interactable; a screen that is not swallows the key.
//
// Static state outlives scenes: `menus` lists each live controller under its object's name (the
// first one with a name keeps it); `current` is the controller enabled last. Both are handles,
// so a controller that is gone reads as none.
//
// Screens a scene lacks are made from the templates of the app-wide GameContentManager:
// AddScreen<T>() copies the first template that carries a T under this controller.
//
// Index of this file: the controller; the templates of OpenScreen<T>, GetScreen<T>, AddScreen<T>.
#pragma once

#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/routines/RoutinesBase.h"
#include "core/ui/screens/GameContentManager.h"
#include "core/ui/screens/MenuScreen.h"
#include "engine/base/Math.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace engine {
class Camera;
class CanvasScaler;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class MenuController : public RoutinesBase {
 public:
  inline static std::map<std::string, engine::Ref<MenuController>> menus;
  inline static engine::Ref<MenuController> current;

  engine::Ref<engine::Camera> _camera;                // empty: the main camera
  std::vector<engine::Ref<MenuScreen>> extraScreens;  // screens elsewhere that belong here
  std::vector<engine::Ref<MenuScreen>> screens;
  engine::Ref<MenuScreen> currentScreen;              // not cleared when the stack empties
  std::vector<engine::Ref<MenuScreen>> screensStack;  // the top is the back
  engine::Ref<engine::CanvasScaler> canvasScaler;
  float widthScaled = 0;   // screen height ÷ reference y × reference x, at creation
  float heightScaled = 0;  // screen width ÷ reference x × reference y, at creation

  // Read from the current screen size at every call.
  float widthRatioAdjusted() const;
  float heightRatioAdjusted() const;
  float widthAdjusted() const;
  float heightAdjusted() const;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnEnable() override;
  // Plain form: after `delay` seconds (the named routine "loadScene") the scene is replaced, at
  // the end of that frame. While "loadScene" runs further requests are refused: the first wins.
  virtual void LoadScene(const std::string& sceneName, float delay);

  // False (and nothing changes) for a screen that is not in `screens`.
  bool SetCurrentScreen(int index);
  bool SetCurrentScreen(MenuScreen* screen);
  void OpenScreen(MenuScreen* screen);
  void OpenScreen(int index);
  void CloseCurrentScreen();
  void CurrentScreenOnBack();

  template <class T> void OpenScreen(bool addIfNotExists = false);
  template <class T> T* GetScreen(bool newIfOpened);
  template <class T> T* AddScreen();
  template <class T> T* AddScreen(MenuScreen* screenTemplate);

  void SetState(bool state);
  static void SetState(const std::string& key, bool state);
  static MenuController* GetMenuController(const std::string& key);

  // Canvas units of a world point seen by `_camera` (or the main camera).
  engine::Vec2 WorldToCanvasPoint(engine::Vec3 worldPoint) const;
  engine::Vec2 CanvasToWorldPoint(engine::Vec2 canvasPoint) const;

  // For scene bindings, which name screens by their object, and scenes with the 0.3 s delay
  // every caller of LoadScene passes.
  void OpenScreenOn(engine::GameObject* screenObject);
  void SetCurrentScreenOn(engine::GameObject* screenObject);
  void LoadSceneFromData(std::string sceneName);

 protected:
  // Shared with the overlay controller, whose creation step replaces this class's.
  void CollectScreens();
  void ClaimExtraScreens();
  int IndexOf(const MenuScreen* screen) const;

 private:
  engine::Vec2 ReferenceResolution() const;
  float Match() const;
  // A copy of `screenTemplate`'s object under this controller, unit scale (its creation has run).
  engine::GameObject* CopyTemplate(const MenuScreen& screenTemplate);
};

void RegisterMenuController(engine::TypeRegistry& registry);

// ---- templates --------------------------------------------------------------------------------

template <class T>
void MenuController::OpenScreen(bool addIfNotExists) {
  for (const auto& s : screens)
    if (MenuScreen* screen = s.Get(); screen && typeid(*screen) == typeid(T)) {
      OpenScreen(screen);
      return;
    }
  if (addIfNotExists) OpenScreen(AddScreen<T>());
}

template <class T>
T* MenuController::GetScreen(bool newIfOpened) {
  for (const auto& s : screens)
    if (MenuScreen* screen = s.Get(); screen && typeid(*screen) == typeid(T) && !(newIfOpened && screen->isOpened))
      return static_cast<T*>(screen);
  return AddScreen<T>();
}

template <class T>
T* MenuController::AddScreen() {
  GameContentManager* content = GameContentManager::instance.Get();
  if (!content) return nullptr;
  for (const GameContentManager::Screen& entry : content->screens.list)
    if (MenuScreen* t = entry.screen.Get(); t && t->gameObject().template GetComponent<T>()) return AddScreen<T>(t);
  return nullptr;
}

template <class T>
T* MenuController::AddScreen(MenuScreen* screenTemplate) {
  if (!screenTemplate) return nullptr;
  engine::GameObject* copy = CopyTemplate(*screenTemplate);
  T* screen = copy ? copy->template GetComponent<T>() : nullptr;
  if (screen) screens.emplace_back(screen);
  return screen;
}

}  // namespace quibbo
