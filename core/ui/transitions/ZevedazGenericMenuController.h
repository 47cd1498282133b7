// ZevedazGenericMenuController: the controller of the game's canvases. It hands scene changes to
// the fader, and its creation tells the fader that the new scene is up (the overlay may go).
//
// Without a fader (a scene started on its own, a test) it falls back to the plain LoadScene, so
// a request still changes the scene instead of doing nothing.
#pragma once

#include "core/ui/screens/MenuController.h"

namespace quibbo {

class ZevedazGenericMenuController : public MenuController {
 public:
  void Awake() override;
  void LoadScene(const std::string& sceneName, float delay) override;
};

void RegisterZevedazGenericMenuController(engine::TypeRegistry& registry);

}  // namespace quibbo
