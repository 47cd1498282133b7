// KidArms and KidLegs: markers of the arm and leg templates a kid chooses from.
#pragma once

#include "core/routines/RoutinesBase.h"

namespace quibbo {

class KidArms : public RoutinesBase {};
class KidLegs : public RoutinesBase {};

void RegisterKidLimbs(engine::TypeRegistry& registry);

}  // namespace quibbo
