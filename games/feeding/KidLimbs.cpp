// The limb markers' registration.
#include "games/feeding/KidLimbs.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

void RegisterKidLimbs(engine::TypeRegistry& r) {
  r.Component<KidArms, RoutinesBase>("KidArms");
  r.Component<KidLegs, RoutinesBase>("KidLegs");
}

}  // namespace quibbo
