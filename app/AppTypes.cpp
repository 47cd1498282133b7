// The app's registrations: the menu, its characters and scenery, its screens.
#include "app/AppTypes.h"

#include "app/menu/AboutUsScreen.h"
#include "app/menu/CameraController.h"
#include "app/menu/MainMenuController.h"
#include "app/menu/MainScreen.h"
#include "app/network/NetworkAccess.h"
#include "app/scenery/DoormanTouchInput.h"
#include "app/scenery/MainBGTouchInput.h"
#include "app/scenery/PlanetTouchInput.h"
#include "app/scenery/TempleTouchInput.h"
#include "app/scenery/TreeTopTouchInput.h"
#include "app/scenery/UFOTouchInput.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Passes one registry to the registration function of each menu, scenery and network component in
// turn, so that a single call makes them all known to the world. It keeps no state. A component
// added to this layer needs a call of its own here, as the list is written out by hand.
void RegisterAppTypes(engine::TypeRegistry& r) {
  RegisterMainMenuController(r);
  RegisterCameraController(r);
  RegisterMainScreen(r);
  RegisterAboutUsScreen(r);
  RegisterDoormanTouchInput(r);
  RegisterMainBGTouchInput(r);
  RegisterPlanetTouchInput(r);
  RegisterTempleTouchInput(r);
  RegisterTreeTopTouchInput(r);
  RegisterUFOTouchInput(r);
  RegisterNetworkAccess(r);
}

}  // namespace quibbo
