// ScheduledCalls: the calls one behaviour has scheduled for a moment of scaled time ahead — the
// delayed calls of the random timing behaviours. Unlike a routine of the behaviour's own object,
// a scheduled call still comes while that object is inactive or the behaviour disabled; it is
// cancelled by CancelAll and by the destruction of the behaviour (this set goes with it).
//
// The calls wait as routines of one hidden host object per world, which survives scene changes.
#pragma once

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"

namespace quibbo {

class ScheduledCalls {
 public:
  ScheduledCalls() = default;
  ScheduledCalls(const ScheduledCalls&) = delete;
  ScheduledCalls& operator=(const ScheduledCalls&) = delete;
  ~ScheduledCalls() { CancelAll(); }

  // Calls (owner.*method)() once, `delaySeconds` of scaled time from now — at the earliest in
  // the next frame's routine step — unless the owner is gone by then.
  template <class T>
  void Schedule(T& owner, float delaySeconds, void (T::*method)()) {
    Add(owner.world(), Call<T>(engine::Ref<T>(&owner), delaySeconds, method));
  }
  void CancelAll();
  std::size_t pending() const;

 private:
  template <class T>
  static engine::Routine Call(engine::Ref<T> owner, float delaySeconds, void (T::*method)()) {
    co_yield engine::WaitForSeconds{delaySeconds};
    if (T* o = owner.Get()) (o->*method)();
  }
  void Add(engine::World& world, engine::Routine call);
  static engine::GameObject& Host(engine::World& world);

  engine::Ref<engine::GameObject> host_;
  std::vector<engine::RoutineHandle> handles_;
};

}  // namespace quibbo
