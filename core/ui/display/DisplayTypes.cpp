// The display-adaptation registrations, the shared setters before the behaviours that have them.
#include "core/ui/display/DisplayTypes.h"

#include "core/ui/display/DisplayLayoutSetters.h"
#include "core/ui/display/MatchingGameBGFix.h"
#include "core/ui/display/OnIPhoneX.h"
#include "core/ui/display/OnRatio.h"
#include "core/ui/display/Parralaxed.h"
#include "core/ui/display/QuibboAndroidMenuFix.h"
#include "core/ui/display/SpriteFillValue.h"
#include "core/ui/display/TileOffset.h"

namespace quibbo {

// Registers the display behaviours with one registry in a single call. DisplayLayoutSetters must
// stay ahead of OnRatio and OnIPhoneX, whose registrations name it as their base component. The
// remaining five name no base, so they do not depend on it.
void RegisterDisplayTypes(engine::TypeRegistry& r) {
  RegisterDisplayLayoutSetters(r);
  RegisterOnRatio(r);
  RegisterOnIPhoneX(r);
  RegisterQuibboAndroidMenuFix(r);
  RegisterMatchingGameBGFix(r);
  RegisterParralaxed(r);
  RegisterTileOffset(r);
  RegisterSpriteFillValue(r);
}

}  // namespace quibbo
