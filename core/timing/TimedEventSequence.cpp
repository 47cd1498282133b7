// The delayed sequence of the timed sets.
#include "core/timing/TimedEventSequence.h"

#include "engine/object/GameObject.h"

namespace quibbo {

// Plays the set as a chain: a wait routine fires the event at currentIndex, then moves the index
// on and starts the following wait. Each wait carries the generation it was started under, which
// lets it notice a stop made while its listeners ran.
bool TimedEventSequence::ActiveInScene() const { return gameObject().activeInHierarchy(); }

void TimedEventSequence::StartWait(float time) {
  routines_.Start(*this, Wait(engine::Ref<TimedEventSequence>(this), time, generation_));
}

void TimedEventSequence::StopSequence() {
  ++generation_;
  routines_.StopAll(*this);
}

void TimedEventSequence::InvokeCurrent() {
  if (currentIndex < 0 || currentIndex >= static_cast<int>(eventsSet.size())) return;
  // A copy: a listener may change the set it was found in.
  const engine::BoundEvent event = eventsSet[static_cast<std::size_t>(currentIndex)].onTimerEnd;
  event.Invoke();
}

void TimedEventSequence::DequeueNext() {
  // With 3 events the step is taken from index 0 or 1, and at 2 the chain ends. The cast comes
  // before the subtraction, so an empty set gives -1 instead of wrapping.
  if (currentIndex >= static_cast<int>(eventsSet.size()) - 1 || !ActiveInScene()) return;
  ++currentIndex;
  StartWait(eventsSet[static_cast<std::size_t>(currentIndex)].time);
}

engine::Routine TimedEventSequence::Wait(engine::Ref<TimedEventSequence> self, float time, unsigned generation) {
  co_yield engine::WaitForSeconds{time};
  if (!self) co_return;
  self->InvokeCurrent();
  TimedEventSequence* s = self.Get();
  if (s && s->generation_ == generation) s->DequeueNext();
}

}  // namespace quibbo
