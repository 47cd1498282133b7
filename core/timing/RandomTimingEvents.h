// RandomTimingEvents: fires `events` after random delays — the first run in [offsetFrom,
// offsetTo] seconds, and with `repeat` every [from, to] seconds after, until StopRepeating().
#pragma once

#include "core/timing/RandomTiming.h"
#include "engine/registry/BoundEvent.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class RandomTimingEvents : public RandomTiming<engine::Behaviour> {
 public:
  engine::BoundEvent events;

  // Fires `events`, then schedules the next run when repeating.
  void ExecuteEvents() override;
};

void RegisterRandomTimingEvents(engine::TypeRegistry& registry);

}  // namespace quibbo
