// The characters' registrations, bases before the types that derive from them.
#include "core/characters/CharactersTypes.h"

#include "core/characters/MainMenuDriver.h"
#include "core/characters/Quibbo3DItem.h"
#include "core/characters/QuibboAnimated.h"
#include "core/characters/QuibboAnimatedTouchInput.h"
#include "core/characters/QuibboPartsCollection.h"
#include "core/characters/TouchInput.h"

namespace quibbo {

void RegisterCharactersTypes(engine::TypeRegistry& r) {
  RegisterQuibboParts(r);
  RegisterQuibboAnimated(r);
  RegisterQuibbo3DItem(r);
  RegisterMainMenuDriver(r);
  RegisterTouchInput(r);
  RegisterQuibboAnimatedTouchInput(r);
}

}  // namespace quibbo
