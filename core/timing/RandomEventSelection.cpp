// Events picked at random.
#include "core/timing/RandomEventSelection.h"

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Draws a position in the set from the world's random source and invokes a copy of the event found
// there.
void RandomEventSelection::InvokeRandom() {
  if (randomEventsSet.empty()) return;
  // With 3 events the pick is 0, 1 or 2: the size itself is never a valid position.
  const int pick = world().random().Range(0, static_cast<int>(randomEventsSet.size()));
  const engine::BoundEvent event = randomEventsSet[static_cast<std::size_t>(pick)];  // a listener may change the set
  event.Invoke();
}

void RegisterRandomEventSelection(engine::TypeRegistry& r) {
  r.Component<RandomEventSelection>("RandomEventSelection")
      .Field("randomEventsSet", &RandomEventSelection::randomEventsSet)
      .Method("InvokeRandom", &RandomEventSelection::InvokeRandom);
}

}  // namespace quibbo
