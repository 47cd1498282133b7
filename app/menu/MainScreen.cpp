// MainScreen: the four launchers.
#include "app/menu/MainScreen.h"

#include "app/shell/GameManager.h"
#include "core/ui/screens/MenuController.h"
#include "core/util/Utils.h"
#include "engine/registry/TypeRegistry.h"
#include "games/coloring/ColoringGameScreen.h"
#include "games/memory/MemoryMinigameScreen.h"
#include "games/tracing/ShapeSelectScreen.h"
#include "games/tracing/TracingGameScreen.h"

namespace quibbo {

// Turns presses on the launchers into scene loads and log entries. A loader leaves its tag in a
// static of the game's screen class, where it outlives this scene, and then calls Launch, which
// locks the screen and requests the scene. Three loaders are registered by name for binding; the
// tracing one is instead reached through the shape picker's tap list, which Start joins.
void MainScreen::Start() {
  MenuScreen::Start();
  // The callback holds a reference that it checks at each tap rather than a bare pointer, since
  // the picker's list may outlast this screen.
  if (ShapeSelectScreen* picker = shapeSelectScreen.Get())
    picker->onTap.push_back([self = engine::Ref<MainScreen>(this)](const std::string& tag, int index) {
      if (MainScreen* screen = self.Get()) screen->LoadTracingMinigame(tag, index);
    });
}

void MainScreen::Launch(const char* scene, const char* minigame) {
  SetInteractable(false);
  if (MenuController* controller = menuController.Get()) controller->LoadScene(scene, kLaunchDelay);
  // Logged along with the request, so the entry does not wait for the delayed load.
  GameManager::LogOpenMinigame(minigame);
}

void MainScreen::LoadTracingMinigame(const std::string& tag, int index) {
  (void)index;  // the tracing game picks its first shape itself
  // Stored before the launch, so the tag is in place by the time the tracing scene can ask for it;
  // the colouring and memory loaders keep the same order.
  TracingGameScreen::TAG_TO_LOAD = tag;
  Launch(Utils::Constants::TRACING_MINIGAME_SCENE, "tracing");
}

void MainScreen::LoadMatchingMinigame(const std::string& tag) {
  (void)tag;  // the feeding game has no content to choose
  Launch(Utils::Constants::MATCHING_MINIGAME_SCENE, "matching");
}

void MainScreen::LoadColoringMinigame(const std::string& tag) {
  ColoringGameScreen::TAG_TO_LOAD = tag;
  Launch(Utils::Constants::COLORING_MINIGAME_SCENE, "coloring");
}

void MainScreen::LoadMemoryGame(const std::string& tag) {
  MemoryMinigameScreen::TAG_TO_LOAD = tag;
  Launch(Utils::Constants::MEMORY_MINIGAME_SCENE, "memory");
}

void MainScreen::LogInteractable(const std::string& interactable) { GameManager::LogMainMenuInteractableTap(interactable); }

void RegisterMainScreen(engine::TypeRegistry& r) {
  r.Component<MainScreen, MenuScreen>("MainScreen")
      .Field("shapeSelectScreen", &MainScreen::shapeSelectScreen)
      .Method("LoadMatchingMinigame", &MainScreen::LoadMatchingMinigame)
      .Method("LoadColoringMinigame", &MainScreen::LoadColoringMinigame)
      .Method("LoadMemoryGame", &MainScreen::LoadMemoryGame)
      .Method("LogInteractable", &MainScreen::LogInteractable);
}

}  // namespace quibbo
