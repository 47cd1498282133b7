// The toolkit's registrations, in dependency order (bases before derived types).
#include "core/CoreTypes.h"

#include "core/audio/AudioHolder.h"
#include "core/characters/CharactersTypes.h"
#include "core/localization/LocalizationManager.h"
#include "core/routines/RoutinesBase.h"
#include "core/timing/TimingTypes.h"
#include "core/tween/EasingCurve.h"
#include "core/tween/TweenTypes.h"
#include "core/ui/display/DisplayTypes.h"
#include "core/ui/items3d/Items3DTypes.h"
#include "core/ui/ScreenFrameworkTypes.h"
#include "core/util/ThreadsQueuer.h"
#include "core/vfx/VfxTypes.h"

namespace quibbo {

// Passes one registry through each module's own registration function and registers nothing
// itself. The order of the calls matters: a new module's line belongs below those of the modules
// whose types it derives from, and moving a line up can put a derived type ahead of its base.
void RegisterCoreTypes(engine::TypeRegistry& r) {
  RegisterEasingCurve(r);
  RegisterRoutinesBase(r);
  RegisterTweenTypes(r);
  RegisterTimingTypes(r);
  RegisterThreadsQueuer(r);
  RegisterLocalizationTypes(r);
  RegisterAudioHolder(r);
  RegisterDisplayTypes(r);
  RegisterItems3DTypes(r);
  RegisterVfxTypes(r);
  RegisterScreenFrameworkTypes(r);
  RegisterCharactersTypes(r);
}

}  // namespace quibbo
