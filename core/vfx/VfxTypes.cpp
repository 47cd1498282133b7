// The visual-effect registrations, records and bases before the types that use them.
#include "core/vfx/VfxTypes.h"

#include "core/vfx/ConfettiPSystemController.h"
#include "core/vfx/LittleStarVfx.h"
#include "core/vfx/MatchingAppStarVfx.h"
#include "core/vfx/OutlineBase.h"
#include "core/vfx/QuibboVfx.h"
#include "core/vfx/SpriteCollection.h"
#include "core/vfx/SpriteOutline.h"
#include "core/vfx/UIOutline.h"
#include "core/vfx/Vfx.h"
#include "core/vfx/VfxHolder.h"

namespace quibbo {

// Hands one type registry to the register function of each effect and outline type in turn. The
// sequence carries meaning: a new call belongs below those of the types it relies on, as
// OutlineBase comes before SpriteOutline and UIOutline.
void RegisterVfxTypes(engine::TypeRegistry& r) {
  RegisterSpriteCollection(r);
  RegisterVfx(r);
  RegisterVfxHolder(r);
  RegisterLittleStarVfx(r);
  RegisterMatchingAppStarVfx(r);
  RegisterQuibboVfx(r);
  RegisterConfettiPSystemController(r);
  RegisterOutlineBase(r);
  RegisterSpriteOutline(r);
  RegisterUIOutline(r);
}

}  // namespace quibbo
