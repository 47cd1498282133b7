// TimedEventSequence: the delayed sequence of AdvancedTimingEventsSet and RandomTimingEventsSet.
// Each event waits its own `time` after the previous one fired, so event k fires at the sum of
// the times of events 0 … k. The waits are routines of the behaviour's object: they end when
// the object is deactivated or destroyed, and the sequence does not go on on an inactive object.
//
// A wait that is stopped while its event's listeners run (a listener restarts or forces the
// set) does not go on to the next event: whoever stopped it has started the sequence anew.
#pragma once

#include <vector>

#include "core/timing/AdvancedTimingEvent.h"
#include "core/timing/OwnedRoutines.h"
#include "engine/object/Component.h"

namespace quibbo {

class TimedEventSequence : public engine::Behaviour {
 public:
  std::vector<AdvancedTimingEvent> eventsSet;
  int currentIndex = 0;

 protected:
  // Starts the wait routine: `time` seconds, then the event at currentIndex and the step on.
  void StartWait(float time);
  // Stops every routine of this behaviour.
  void StopSequence();
  // Invokes eventsSet[currentIndex].onTimerEnd (nothing when the index is outside the set).
  void InvokeCurrent();
  // The step on: at the last event, or with the object inactive, the sequence ends; otherwise
  // currentIndex moves on and that event's wait starts.
  void DequeueNext();
  bool ActiveInScene() const;

 private:
  static engine::Routine Wait(engine::Ref<TimedEventSequence> self, float time, unsigned generation);

  OwnedRoutines routines_;
  unsigned generation_ = 0;  // advanced by every stop: a wait that finds it changed goes no further
};

}  // namespace quibbo
