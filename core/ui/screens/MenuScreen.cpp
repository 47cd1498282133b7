// MenuScreen: showing, hiding and back.
#include "core/ui/screens/MenuScreen.h"

#include "core/tween/TweenBase.h"
#include "core/ui/screens/MenuController.h"
#include "core/ui/UiSound.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace quibbo {

// Awake caches the components found on the screen's own object, and Open, Close and the
// interactable flag then work through those references, any of which may be empty. Start puts a
// default screen on its controller's stack without calling Open, so neither the tween nor onOpen
// runs for it. Open and Close change only this screen's own state and fire its events; neither
// touches the stack.
bool MenuScreen::interactable() const {
  if (const engine::CanvasGroup* g = canvasGroup.Get()) return g->interactable;
  return gameObject().activeInHierarchy();
}

void MenuScreen::Awake() {
  RoutinesBase::Awake();
  // An extra screen outside its controller's subtree finds none here; the controller fills the
  // slot at its own creation, which may come before or after this one.
  if (MenuController* found = gameObject().GetComponentInParent<MenuController>(true)) menuController = found;
  canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
  tween = gameObject().GetComponent<TweenBase>();
  rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  layoutElement = gameObject().GetComponent<engine::LayoutElement>();
}

void MenuScreen::Start() {
  if (!default_) return;
  // Without a controller the screen is still marked open below, so a later Open() returns at once
  // until Close() has run.
  if (MenuController* c = menuController.Get()) {
    c->SetCurrentScreen(this);
    c->screensStack.push_back(this);
  }
  isOpened = true;
}

void MenuScreen::Open() {
  if (isOpened) return;
  // Set before onOpen is invoked, so a handler that calls Open() again returns at once instead of
  // recursing.
  isOpened = true;
  if (defaultCalls) {
    if (TweenBase* t = tween.Get()) t->PlayForward(true);
    SetInteractable(true);
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->blocksRaycasts = true;
  }
  onOpen.Invoke();
}

void MenuScreen::Close() {
  isOpened = false;
  if (defaultCalls) {
    if (TweenBase* t = tween.Get()) t->PlayBackward(true);
    SetInteractable(false);
    // A hidden group that still blocked raycasts would keep taking the pointer from whatever lies
    // beneath it.
    if (engine::CanvasGroup* g = canvasGroup.Get()) g->blocksRaycasts = false;
  }
  onClose.Invoke();
}

void MenuScreen::OnBack() {
  // Nothing here closes the screen: that is left to the handlers of onBack and to overrides such
  // as PromptScreen::OnBack.
  onBack.Invoke();
  PlayUiSound(onBackSoundFX);
}

void MenuScreen::SetInteractable(bool state) {
  if (engine::CanvasGroup* g = canvasGroup.Get()) g->interactable = state;
}

void RegisterMenuScreen(engine::TypeRegistry& r) {
  r.Component<MenuScreen, RoutinesBase>("MenuScreen")
      .Field("onClose", &MenuScreen::onClose)
      .Field("onOpen", &MenuScreen::onOpen)
      .Field("onBack", &MenuScreen::onBack)
      .Field("onBackSoundFX", &MenuScreen::onBackSoundFX)
      .Field("default", &MenuScreen::default_)
      .Field("defaultCalls", &MenuScreen::defaultCalls)
      .Method("Open", &MenuScreen::Open)
      .Method("Close", &MenuScreen::Close)
      .Method("OnBack", &MenuScreen::OnBack)
      .Method("SetInteractable", &MenuScreen::SetInteractable);
}

}  // namespace quibbo
