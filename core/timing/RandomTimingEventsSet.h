// RandomTimingEventsSet: like RandomTimingEvents, but every run plays the sequence `eventsSet`
// from its first event (see TimedEventSequence). A new run does not stop a sequence still in
// progress; both go on with the shared currentIndex. StopRepeating() stops the running sequence
// and cancels every pending run.
#pragma once

#include "core/timing/RandomTiming.h"
#include "core/timing/TimedEventSequence.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class RandomTimingEventsSet : public RandomTiming<TimedEventSequence> {
 public:
  // Starts the sequence from its first event (a non-empty set on an active object), then,
  // whether or not it started, schedules the next run when repeating.
  void ExecuteEvents() override;
  void StopRepeating() override;
};

void RegisterRandomTimingEventsSet(engine::TypeRegistry& registry);

}  // namespace quibbo
