// The screen framework's registrations, bases before the types derived from them.
#include "core/ui/ScreenFrameworkTypes.h"

#include "core/ui/Badge.h"
#include "core/ui/ButtonExtended.h"
#include "core/ui/CircleProgressUI.h"
#include "core/ui/FadeScreen.h"
#include "core/ui/GameContentManager.h"
#include "core/ui/GameToast.h"
#include "core/ui/GamesToastsController.h"
#include "core/ui/GamesToastsIcon.h"
#include "core/ui/GenericGameScreen.h"
#include "core/ui/ListenTo.h"
#include "core/ui/MenuController.h"
#include "core/ui/MenuScreen.h"
#include "core/ui/OptionToggle.h"
#include "core/ui/PersistantMenuController.h"
#include "core/ui/PromptScreen.h"
#include "core/ui/SliderExtended.h"
#include "core/ui/SpriteToImage.h"
#include "core/ui/SwipeHandler.h"
#include "core/ui/ToggleExtended.h"
#include "core/ui/TopGameToast.h"
#include "core/ui/TouchZone.h"
#include "core/ui/WidgetBase.h"
#include "core/ui/ZevedazGenericMenuController.h"

namespace quibbo {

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
