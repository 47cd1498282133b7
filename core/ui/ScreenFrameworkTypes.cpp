// The screen framework's registrations, bases before the types derived from them.
#include "core/ui/ScreenFrameworkTypes.h"

#include "core/ui/ListenTo.h"
#include "core/ui/OptionToggle.h"
#include "core/ui/SwipeHandler.h"

namespace quibbo {

void RegisterScreenFrameworkTypes(engine::TypeRegistry& r) {
  RegisterOptionToggle(r);
  RegisterSwipeHandler(r);
  RegisterListenTo(r);
}

}  // namespace quibbo
