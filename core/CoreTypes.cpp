// The toolkit's registrations, in dependency order (bases before derived types).
#include "core/CoreTypes.h"

#include "core/audio/AudioHolder.h"
#include "core/localization/LocalizationManager.h"
#include "core/routines/RoutinesBase.h"
#include "core/timing/TimingTypes.h"
#include "core/tween/EasingCurve.h"
#include "core/tween/TweenTypes.h"
#include "core/ui/ScreenFrameworkTypes.h"
#include "core/util/ThreadsQueuer.h"

namespace quibbo {

void RegisterCoreTypes(engine::TypeRegistry& r) {
  RegisterEasingCurve(r);
  RegisterRoutinesBase(r);
  RegisterTweenTypes(r);
  RegisterTimingTypes(r);
  RegisterThreadsQueuer(r);
  RegisterLocalizationTypes(r);
  RegisterAudioHolder(r);
  RegisterScreenFrameworkTypes(r);
}

}  // namespace quibbo
