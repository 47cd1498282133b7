// The toolkit's registrations, in dependency order (bases before derived types).
#include "core/CoreTypes.h"

#include "core/localization/LocalizationManager.h"
#include "core/routines/RoutinesBase.h"
#include "core/tween/EasingCurve.h"
#include "core/ui/ScreenFrameworkTypes.h"
#include "core/util/ThreadsQueuer.h"

namespace quibbo {

void RegisterCoreTypes(engine::TypeRegistry& r) {
  RegisterEasingCurve(r);
  RegisterRoutinesBase(r);
  RegisterThreadsQueuer(r);
  RegisterLocalizationTypes(r);
  RegisterScreenFrameworkTypes(r);
}

}  // namespace quibbo
