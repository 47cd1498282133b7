// RandomEventSelection: InvokeRandom() fires one of its events, chosen uniformly at random by
// the engine's random source; nothing with an empty set.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/registry/BoundEvent.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class RandomEventSelection : public engine::Behaviour {
 public:
  std::vector<engine::BoundEvent> randomEventsSet;

  void InvokeRandom();
};

void RegisterRandomEventSelection(engine::TypeRegistry& registry);

}  // namespace quibbo
