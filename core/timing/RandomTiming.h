// RandomTiming<Base>: the random delays shared by RandomTimingEvents and RandomTimingEventsSet.
// A run (ExecuteEvents) is a scheduled call, `offset` seconds ahead; with `repeat` every run
// schedules the next one a random [from, to] seconds later. Delays are drawn uniformly from the
// closed range between the bounds.
//
// | when                       | what is scheduled                                        |
// |----------------------------|----------------------------------------------------------|
// | before the first frame     | with `onStart`: a run in [offsetFrom, offsetTo] seconds  |
// | CallWithDefaultOffset()    | a run in [offsetFrom, offsetTo] seconds                  |
// | CallEvents(offset)         | a run in `offset` seconds; several calls, several runs   |
// | a run, with `repeat`       | the next run in [from, to] seconds                       |
// | StopRepeating(), destroyed | every pending run is cancelled                           |
//
// Scheduled runs come also while the object is inactive (see ScheduledCalls).
#pragma once

#include "core/timing/ScheduledCalls.h"
#include "engine/object/Component.h"

namespace quibbo {

template <class Base>
class RandomTiming : public Base {
 public:
  float from = 1;        // seconds
  float to = 2;
  float offsetFrom = 1;
  float offsetTo = 2;
  bool onStart = false;
  bool repeat = false;

  void Start() override;
  void CallWithDefaultOffset();
  void CallEvents(float offset);
  virtual void ExecuteEvents() = 0;
  virtual void StopRepeating();

 protected:
  // The tail of every run: with `repeat`, the next run.
  void ScheduleRepeat();

 private:
  void Run() { ExecuteEvents(); }
  ScheduledCalls scheduled_;
};

// Registers the shared fields and methods on a type deriving from RandomTiming.
template <class T, class Builder>
void RegisterRandomTiming(Builder& b) {
  b.template Field<float>("from", &T::from)
      .template Field<float>("to", &T::to)
      .template Field<float>("offsetFrom", &T::offsetFrom)
      .template Field<float>("offsetTo", &T::offsetTo)
      .template Field<bool>("onStart", &T::onStart)
      .template Field<bool>("repeat", &T::repeat)
      .template Method<void>("CallWithDefaultOffset", &T::CallWithDefaultOffset)
      .template Method<void, float>("CallEvents", &T::CallEvents)
      .template Method<void>("ExecuteEvents", &T::ExecuteEvents)
      .template Method<void>("StopRepeating", &T::StopRepeating);
}

}  // namespace quibbo
