// ZevedazGenericMenuController: scene changes through the fader.
#include "core/ui/transitions/ZevedazGenericMenuController.h"

#include "core/ui/transitions/FadeScreen.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Awake and LoadScene are the two ends of a faded scene change: LoadScene hands the request to the
// fader when there is one, and the next controller's Awake sets the flag that the overlay routine
// polls before fading out.
void ZevedazGenericMenuController::Awake() {
  MenuController::Awake();
  if (FadeScreen* fader = FadeScreen::instance.Get()) fader->interrupted = true;
}

void ZevedazGenericMenuController::LoadScene(const std::string& sceneName, float delay) {
  if (FadeScreen* fader = FadeScreen::instance.Get()) fader->LoadScene(sceneName, delay);
  else MenuController::LoadScene(sceneName, delay);
}

void RegisterZevedazGenericMenuController(engine::TypeRegistry& r) {
  r.Component<ZevedazGenericMenuController, MenuController>("ZevedazGenericMenuController");
}

}  // namespace quibbo
