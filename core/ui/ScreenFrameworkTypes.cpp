// The screen framework's registrations, bases before the types derived from them.
#include "core/ui/ScreenFrameworkTypes.h"

#include "core/ui/controls/Badge.h"
#include "core/ui/controls/ButtonExtended.h"
#include "core/ui/controls/CircleProgressUI.h"
#include "core/ui/transitions/FadeScreen.h"
#include "core/ui/screens/GameContentManager.h"
#include "core/ui/widgets/GameToast.h"
#include "core/ui/widgets/GamesToastsController.h"
#include "core/ui/widgets/GamesToastsIcon.h"
#include "core/ui/screens/GenericGameScreen.h"
#include "core/ui/controls/ListenTo.h"
#include "core/ui/screens/MenuController.h"
#include "core/ui/screens/MenuScreen.h"
#include "core/ui/controls/OptionToggle.h"
#include "core/ui/screens/PersistantMenuController.h"
#include "core/ui/screens/PromptScreen.h"
#include "core/ui/controls/SliderExtended.h"
#include "core/ui/controls/SpriteToImage.h"
#include "core/ui/controls/SwipeHandler.h"
#include "core/ui/controls/ToggleExtended.h"
#include "core/ui/widgets/TopGameToast.h"
#include "core/ui/controls/TouchZone.h"
#include "core/ui/widgets/WidgetBase.h"
#include "core/ui/transitions/ZevedazGenericMenuController.h"

namespace quibbo {

// Fills one registry with the framework's types in three groups: the controls, then the screens
// with their controllers and the fader, then the widgets and toasts. The calls run unconditionally
// and hand nothing back, so the order of the lines is all that is decided here. That order carries
// the dependencies: a line moved above the type it derives from or names would refer to something
// not yet registered. A new type therefore goes below everything it builds on, even if that lies
// in an earlier group.
void RegisterScreenFrameworkTypes(engine::TypeRegistry& r) {
  // Controls first: the prompt names its buttons by type.
  RegisterBadge(r);
  RegisterButtonExtended(r);
  RegisterToggleExtended(r);
  RegisterSliderExtended(r);
  RegisterOptionToggle(r);
  RegisterTouchZone(r);
  RegisterSwipeHandler(r);
  RegisterCircleProgressUI(r);
  RegisterSpriteToImage(r);
  RegisterListenTo(r);
  // The screen stack and the fader.
  RegisterMenuScreen(r);
  RegisterPromptScreen(r);
  RegisterGenericGameScreen(r);
  RegisterMenuController(r);
  RegisterPersistantMenuController(r);
  RegisterZevedazGenericMenuController(r);
  RegisterGameContentManager(r);
  RegisterFadeScreen(r);
  // Widgets and toasts.
  RegisterWidgetBase(r);
  RegisterGamesToastsIcon(r);
  RegisterGameToast(r);
  RegisterTopGameToast(r);
  RegisterGamesToastsController(r);
}

}  // namespace quibbo
