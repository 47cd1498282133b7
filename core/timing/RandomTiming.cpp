// Random delays of the random timing behaviours, for both of their bases.
#include "core/timing/RandomTiming.h"

#include "core/timing/TimedEventSequence.h"
#include "engine/frame/World.h"

namespace quibbo {

// Turns an offset, given or drawn at random, into a scheduled call that enters the derived class's
// ExecuteEvents, which queues the following run through ScheduleRepeat.
template <class Base>
void RandomTiming<Base>::Start() {
  if (onStart) CallWithDefaultOffset();
}

template <class Base>
void RandomTiming<Base>::CallWithDefaultOffset() {
  CallEvents(this->world().random().Range(offsetFrom, offsetTo));
}

template <class Base>
void RandomTiming<Base>::CallEvents(float offset) {
  scheduled_.Schedule(*this, offset, &RandomTiming::Run);
}

template <class Base>
void RandomTiming<Base>::StopRepeating() {
  scheduled_.CancelAll();
}

template <class Base>
void RandomTiming<Base>::ScheduleRepeat() {
  if (repeat) CallEvents(this->world().random().Range(from, to));
}

// The member bodies are in this file, not the header, so each base needs its instantiation here to
// link.
template class RandomTiming<engine::Behaviour>;
template class RandomTiming<TimedEventSequence>;

}  // namespace quibbo
