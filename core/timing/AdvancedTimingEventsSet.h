// AdvancedTimingEventsSet: a sequence of delayed events authored in scene data. With `onStart`
// it starts over from its first event every time it is enabled.
//
// | call                     | what happens                                                    |
// |--------------------------|-----------------------------------------------------------------|
// | StartTimer()             | stops the running sequence; currentIndex <- 0; waits event 0's  |
// |                          | time (only with a non-empty set on an active object)            |
// | an event's wait runs out | fires it; the next event's wait starts (the last one ends it)  |
// | ForceNext()              | cancels the pending wait, fires the current event now, and the |
// |                          | next event's delay counts from this call                        |
#pragma once

#include "core/timing/TimedEventSequence.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class AdvancedTimingEventsSet : public TimedEventSequence {
 public:
  bool onStart = false;

  void OnEnable() override;

  void StartTimer();
  void ForceNext();
  // The sum of all the events' times, seconds.
  float TotalSetExecutionTime();
};

void RegisterAdvancedTimingEventsSet(engine::TypeRegistry& registry);

}  // namespace quibbo
