// MenuController: the screen stack, the back key, the static registry and the plain scene load.
#include "core/ui/screens/MenuController.h"

#include <algorithm>

#include "core/ui/screens/PersistantMenuController.h"
#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"

namespace quibbo {
namespace {
// A canvas without a scaler is laid out like the game's canvases.
constexpr engine::Vec2 kDefaultReference{1920, 1080};
// A match of 1 follows the height: the height ratio stays 1 and the width ratio takes the full
// correction.
constexpr float kDefaultMatch = 1;
constexpr float kBoundLoadDelaySeconds = 0.3f;
}  // namespace

// ---- creation, destruction, the frame ---------------------------------------------------------

void MenuController::CollectScreens() {
  // Children come first and the extra screens after them in their own order; OpenScreen(int) and
  // SetCurrentScreen(int) count in this order.
  screens.clear();
  for (MenuScreen* s : gameObject().GetComponentsInChildren<MenuScreen>()) screens.emplace_back(s);
  for (const auto& extra : extraScreens)
    if (extra) screens.push_back(extra);
  screensStack.clear();
}

void MenuController::ClaimExtraScreens() {
  // An extra screen that already has a controller keeps it, although it is still listed in this
  // controller's `screens`.
  for (const auto& extra : extraScreens)
    if (MenuScreen* s = extra.Get(); s && !s->menuController) s->menuController = this;
}

void MenuController::Awake() {
  RoutinesBase::Awake();
  CollectScreens();
  // Must come before ReferenceResolution, which reads the scaler and otherwise falls back to 1920
  // × 1080.
  canvasScaler = gameObject().GetComponent<engine::CanvasScaler>();
  const engine::Vec2 screen = world().input().screenSize();
  const engine::Vec2 reference = ReferenceResolution();
  // With a 2340 × 1080 screen and a 1920 × 1080 reference, widthScaled is 1080 / 1080 × 1920 =
  // 1920 and heightScaled is 2340 / 1920 × 1080 = 1316.25.
  widthScaled = screen.y / reference.y * reference.x;
  heightScaled = screen.x / reference.x * reference.y;
  // A name whose controller is gone counts as free.
  auto it = menus.find(gameObject().name());
  if (it == menus.end() || !it->second) menus[gameObject().name()] = this;
  ClaimExtraScreens();
}

void MenuController::OnDestroy() {
  // Only this controller's own entry: a second controller of the same name, never registered,
  // must not unregister the first one, which is still alive.
  auto it = menus.find(gameObject().name());
  if (it != menus.end() && (!it->second || it->second.Get() == this)) menus.erase(it);
}

// Nothing in this class clears the handle on disabling, so `current` can name a disabled
// controller until another one is enabled.
void MenuController::OnEnable() { current = this; }

void MenuController::Update() {
  if (!world().input().GetKeyDown(engine::Key::Escape)) return;
  if (PersistantMenuController* overlay = PersistantMenuController::current.Get(); overlay && overlay->TakesBackKey())
    return;
  if (screensStack.empty()) return;
  // The handle on top may be empty if its screen was destroyed; the key then does nothing, and no
  // screen further down receives it.
  MenuScreen* top = screensStack.back().Get();
  if (top && top->interactable()) top->OnBack();
}

void MenuController::LoadScene(const std::string& sceneName, float delay) {
  // The end and the cancel action both switch: only a stop without the end action abandons it.
  engine::Ref<MenuController> self(this);
  // The action holds a handle and its own copy of the name, because it runs after this call has
  // returned. If the controller is gone by then, no scene is loaded.
  StartRoutine("loadScene", delay, [self, sceneName] {
    if (MenuController* c = self.Get()) c->world().scenes().LoadScene(sceneName);
  });
}

// ---- the stack -----------------------------------------------------------------------------------

int MenuController::IndexOf(const MenuScreen* screen) const {
  // Without this check a null argument would match the first emptied handle in `screens` and
  // return its index.
  if (!screen) return -1;
  for (std::size_t i = 0; i < screens.size(); ++i)
    if (screens[i].Get() == screen) return static_cast<int>(i);
  return -1;
}

bool MenuController::SetCurrentScreen(int index) {
  // Also refuses the -1 that IndexOf returns for an unlisted screen, and a listed screen that has
  // since been destroyed.
  if (index < 0 || index >= static_cast<int>(screens.size()) || !screens[index]) return false;
  currentScreen = screens[index];
  return true;
}

bool MenuController::SetCurrentScreen(MenuScreen* screen) { return SetCurrentScreen(IndexOf(screen)); }

void MenuController::OpenScreen(MenuScreen* screen) {
  // This also stops a null screen, since IndexOf gives -1 for it. OpenScreen<T>(true) relies on
  // that when AddScreen finds no template.
  if (!SetCurrentScreen(screen)) return;
  // Pushed before Open runs, so code called from Open already finds this screen on top of the
  // stack.
  screensStack.emplace_back(screen);
  screen->Open();
}

void MenuController::OpenScreen(int index) {
  if (index >= 0 && index < static_cast<int>(screens.size())) OpenScreen(screens[index].Get());
}

void MenuController::CloseCurrentScreen() {
  if (screensStack.empty()) return;
  // A copy of the handle, because pop_back destroys the stack's own element. Popping before Close
  // lets code called from Close see the stack without this screen.
  engine::Ref<MenuScreen> top = screensStack.back();
  screensStack.pop_back();
  if (top) top->Close();
  if (screensStack.empty()) return;
  // Usually still open underneath, so its Open does nothing.
  MenuScreen* below = screensStack.back().Get();
  if (!below) return;
  // With A below B, closing B leaves A on the stack and makes it current. After the last screen
  // closes this is not reached, and currentScreen still names the closed one.
  SetCurrentScreen(below);
  below->Open();
}

void MenuController::CurrentScreenOnBack() {
  if (MenuScreen* s = currentScreen.Get()) s->OnBack();
}

void MenuController::OpenScreenOn(engine::GameObject* screenObject) {
  // An object that carries no MenuScreen yields null, which OpenScreen refuses.
  if (screenObject) OpenScreen(screenObject->GetComponent<MenuScreen>());
}

void MenuController::SetCurrentScreenOn(engine::GameObject* screenObject) {
  if (screenObject) SetCurrentScreen(screenObject->GetComponent<MenuScreen>());
}

// LoadScene is virtual, so a scene binding also reaches a derived controller's own way of loading.
void MenuController::LoadSceneFromData(std::string sceneName) { LoadScene(sceneName, kBoundLoadDelaySeconds); }

engine::GameObject* MenuController::CopyTemplate(const MenuScreen& screenTemplate) {
  engine::GameObject* copy = world().Instantiate(screenTemplate.gameObject(), &transform());
  if (!copy) return nullptr;
  copy->transform().SetLocalScale({1, 1, 1});
  // The copy is created before it is put under this controller, so its screens may have looked
  // for their controller too early.
  for (MenuScreen* s : copy->GetComponentsInChildren<MenuScreen>(true))
    if (!s->menuController) s->menuController = this;
  return copy;
}

// ---- state and the registry ---------------------------------------------------------------------

void MenuController::SetState(bool state) {
  // The comparison uses the effective state, parents included. A repeated call therefore neither
  // reopens the current screen nor touches the camera.
  if (state == gameObject().activeInHierarchy()) return;
  gameObject().SetActive(state);
  // The object is activated first, so the current screen's Open runs under an active controller.
  // Switching off closes nothing and leaves the stack as it is.
  if (state)
    if (MenuScreen* s = currentScreen.Get()) s->Open();
  // Only the controller's own camera is switched; the main camera used as a fallback elsewhere is
  // left alone.
  if (engine::Camera* cam = _camera.Get()) cam->gameObject().SetActive(state);
}

void MenuController::SetState(const std::string& key, bool state) {
  if (MenuController* c = GetMenuController(key)) c->SetState(state);
}

MenuController* MenuController::GetMenuController(const std::string& key) {
  // A find instead of operator[], so asking for an unknown name does not add an empty entry. A
  // name whose controller is gone also gives null.
  auto it = menus.find(key);
  return it == menus.end() ? nullptr : it->second.Get();
}

// ---- canvas geometry ----------------------------------------------------------------------------

engine::Vec2 MenuController::ReferenceResolution() const {
  const engine::CanvasScaler* s = canvasScaler.Get();
  return s ? s->referenceResolution : kDefaultReference;
}

float MenuController::Match() const {
  const engine::CanvasScaler* s = canvasScaler.Get();
  return s ? s->matchWidthOrHeight : kDefaultMatch;
}

float MenuController::widthRatioAdjusted() const {
  const float w = world().input().screenSize().x;
  // Match blends between no correction and the full one. On a 2340 × 1080 screen with match 1 the
  // ratio is 2340 / 1920 = 1.21875, so widthAdjusted is 2340; with match 0 it stays 1. A zero
  // widthScaled, as before Awake, counts as no correction.
  return engine::Lerp(1.f, widthScaled != 0 ? w / widthScaled : 1.f, Match());
}

float MenuController::heightRatioAdjusted() const {
  const float h = world().input().screenSize().y;
  // The weight is reversed here: match 0 applies the full height correction. On the same screen
  // that is 1080 / 1316.25, about 0.82, which makes heightAdjusted about 886; with match 1 it
  // stays 1080.
  return engine::Lerp(1.f, heightScaled != 0 ? h / heightScaled : 1.f, 1 - Match());
}

float MenuController::widthAdjusted() const { return ReferenceResolution().x * widthRatioAdjusted(); }
float MenuController::heightAdjusted() const { return ReferenceResolution().y * heightRatioAdjusted(); }

engine::Vec2 MenuController::WorldToCanvasPoint(engine::Vec3 worldPoint) const {
  const engine::Camera* cam = _camera ? _camera.Get() : engine::Camera::MainOf(world());
  // Without a camera the result is (0, 0), which a caller cannot tell from a point in the view's
  // corner.
  if (!cam) return {};
  const engine::Vec3 v = cam->WorldToViewportPoint(worldPoint);
  const engine::Vec2 reference = ReferenceResolution();
  // Viewport coordinates run from 0 to 1 across the view, so they are scaled by the adjusted
  // canvas size. The centre (0.5, 0.5) of a 2340 × 1080 canvas becomes (1170, 540).
  return {v.x * reference.x * widthRatioAdjusted(), v.y * reference.y * heightRatioAdjusted()};
}

engine::Vec2 MenuController::CanvasToWorldPoint(engine::Vec2 canvasPoint) const {
  const engine::Vec3 scale = transform().lossyScale();
  return {scale.x != 0 ? canvasPoint.x / scale.x : 0, scale.y != 0 ? canvasPoint.y / scale.y : 0};
}

// Bindings to "OpenScreen" and "SetCurrentScreen" reach the forms that take an object, and
// "LoadScene" the one with the fixed delay. SetState is overloaded, so the cast picks the bool
// version.
void RegisterMenuController(engine::TypeRegistry& r) {
  r.Component<MenuController, RoutinesBase>("MenuController")
      .Field("_camera", &MenuController::_camera)
      .Field("extraScreens", &MenuController::extraScreens)
      .Method("OpenScreen", &MenuController::OpenScreenOn)
      .Method("SetCurrentScreen", &MenuController::SetCurrentScreenOn)
      .Method("CloseCurrentScreen", &MenuController::CloseCurrentScreen)
      .Method("CurrentScreenOnBack", &MenuController::CurrentScreenOnBack)
      .Method("LoadScene", &MenuController::LoadSceneFromData)
      .Method("SetState", static_cast<void (MenuController::*)(bool)>(&MenuController::SetState));
}

}  // namespace quibbo
