// Sequences of events at random intervals.
#include "core/timing/RandomTimingEventsSet.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Each run rewinds the sequence and starts its first wait, then queues the next run at once,
// without waiting for the sequence to end.
void RandomTimingEventsSet::ExecuteEvents() {
  currentIndex = 0;
  if (!eventsSet.empty() && ActiveInScene()) StartWait(eventsSet[0].time);
  ScheduleRepeat();
}

void RandomTimingEventsSet::StopRepeating() {
  StopSequence();
  // Cancels the runs still pending; without this the next one would start the sequence again.
  RandomTiming::StopRepeating();
}

void RegisterRandomTimingEventsSet(engine::TypeRegistry& r) {
  auto b = r.Component<RandomTimingEventsSet>("RandomTimingEventsSet");
  b.Field<std::vector<AdvancedTimingEvent>>("eventsSet", &RandomTimingEventsSet::eventsSet)
      .Field<int>("currentIndex", &RandomTimingEventsSet::currentIndex);
  RegisterRandomTiming<RandomTimingEventsSet>(b);
}

}  // namespace quibbo
