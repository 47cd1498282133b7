// Sequences of delayed events.
#include "core/timing/AdvancedTimingEventsSet.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Controls the inherited sequence from outside: starting over and forcing both stop the pending
// wait first, then use the base's wait and step methods to go on. The position between calls is
// the base's currentIndex.
void AdvancedTimingEventsSet::OnEnable() {
  if (onStart) StartTimer();
}

void AdvancedTimingEventsSet::StartTimer() {
  StopSequence();
  currentIndex = 0;
  if (!eventsSet.empty() && ActiveInScene()) StartWait(eventsSet[0].time);
}

void AdvancedTimingEventsSet::ForceNext() {
  if (eventsSet.empty()) return;
  // Stopping comes before the invoke: if a wait's own listener called this, the advanced
  // generation keeps that wait from stepping on too and starting a second chain.
  StopSequence();
  InvokeCurrent();
  DequeueNext();
}

// Times of 1, 2 and 3 give 6, the moment the last event fires in an undisturbed sequence.
float AdvancedTimingEventsSet::TotalSetExecutionTime() {
  float total = 0;
  for (const auto& e : eventsSet) total += e.time;
  return total;
}

void RegisterAdvancedTimingEventsSet(engine::TypeRegistry& r) {
  r.Component<AdvancedTimingEventsSet>("AdvancedTimingEventsSet")
      .Field("onStart", &AdvancedTimingEventsSet::onStart)
      .Field<std::vector<AdvancedTimingEvent>>("eventsSet", &AdvancedTimingEventsSet::eventsSet)
      .Field<int>("currentIndex", &AdvancedTimingEventsSet::currentIndex)
      .Method("StartTimer", &AdvancedTimingEventsSet::StartTimer)
      .Method("ForceNext", &AdvancedTimingEventsSet::ForceNext)
      .Method("TotalSetExecutionTime", &AdvancedTimingEventsSet::TotalSetExecutionTime);
}

}  // namespace quibbo
