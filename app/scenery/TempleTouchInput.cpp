// TempleTouchInput: day or night reaction.
#include "app/scenery/TempleTouchInput.h"

#include "app/menu/MainMenuController.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Reads the daytime mode from the menu controller's static instance at each tap and raises one of
// two events; without a controller, or in a mode other than NIGHT, it is the day event.
void TempleTouchInput::OnActivated() {
  QuibboAnimatedTouchInput::OnActivated();
  const MainMenuController* driver = MainMenuController::instance.Get();
  if (driver && driver->daytimeMode == DaytimeMode::NIGHT) onNight.Invoke();
  else onDay.Invoke();
}

void RegisterTempleTouchInput(engine::TypeRegistry& r) {
  r.Component<TempleTouchInput, QuibboAnimatedTouchInput>("TempleTouchInput")
      .Field("onDay", &TempleTouchInput::onDay)
      .Field("onNight", &TempleTouchInput::onNight);
}

}  // namespace quibbo
