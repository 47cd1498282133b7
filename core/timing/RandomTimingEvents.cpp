// Events at random intervals.
#include "core/timing/RandomTimingEvents.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Fires the event, then queues the next run, holding a guarded reference across the invoke because
// a listener may destroy this behaviour before `repeat` is read.
void RandomTimingEvents::ExecuteEvents() {
  const engine::Ref<RandomTimingEvents> self(this);
  events.Invoke();
  if (self) ScheduleRepeat();
}

void RegisterRandomTimingEvents(engine::TypeRegistry& r) {
  auto b = r.Component<RandomTimingEvents>("RandomTimingEvents");
  b.Field("events", &RandomTimingEvents::events);
  RegisterRandomTiming<RandomTimingEvents>(b);
}

}  // namespace quibbo
