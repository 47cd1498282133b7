// MainScreen: the main menu's screen, the default screen of its canvas. Each game button records
// what its game is to load, switches the screen off (so a second quick press, or the back key,
// does nothing more) and asks the canvas's controller for the game's scene 0.3 s later; the
// fader does the rest. The tracing buttons open the shape picker first; a tile starts the game
// for the tile's group.
#pragma once

#include <string>

#include "core/ui/screens/MenuScreen.h"

namespace quibbo {

class ShapeSelectScreen;

class MainScreen : public MenuScreen {
 public:
  static constexpr float kLaunchDelay = 0.3f;

  engine::Ref<ShapeSelectScreen> shapeSelectScreen;

  void Start() override;

  void LoadTracingMinigame(const std::string& tag, int index);
  void LoadMatchingMinigame(const std::string& tag);
  void LoadColoringMinigame(const std::string& tag);
  void LoadMemoryGame(const std::string& tag);
  void LogInteractable(const std::string& interactable);

 private:
  void Launch(const char* scene, const char* minigame);
};

void RegisterMainScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
