// The toolkit's registrations, in dependency order (bases before derived types).
#include "core/CoreTypes.h"

#include "core/audio/AudioHolder.h"
#include "core/localization/LocalizationManager.h"
#include "core/routines/RoutinesBase.h"
#include "core/tween/EasingCurve.h"
#include "core/util/ThreadsQueuer.h"

namespace quibbo {

void RegisterCoreTypes(engine::TypeRegistry& r) {
  RegisterEasingCurve(r);
  RegisterRoutinesBase(r);
  RegisterThreadsQueuer(r);
  RegisterLocalizationTypes(r);
  RegisterAudioHolder(r);
}

}  // namespace quibbo
