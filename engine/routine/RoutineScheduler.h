// RoutineScheduler: the routines of one object. Every GameObject has one; the routines themselves
// live in the world's RoutineTable, which resumes them (its header gives the order).
//
// Wait and cancel rules (each row has a test in tests/engine/RoutineSchedulerTest.cpp):
//
// | situation                                  | what happens                                              |
// |--------------------------------------------|-----------------------------------------------------------|
// | Start on an active object                  | first step runs inside Start; the handle comes back after |
// | Start on an inactive object, or empty body | nothing runs; an empty handle (inactive) / a done handle   |
// | body finishes in its first step            | the handle is done when Start returns; nothing is kept    |
// | yield nullptr                              | resumes in the routines step of the next frame            |
// | yield WaitForSeconds{n}                    | resumes at the first routines step, in a later frame, at  |
// |                                            | which scaled time has advanced by >= n since the yield    |
// | yield WaitForSecondsRealtime{n}            | the same with real time; a time scale of 0 does not stop it |
// | yield WaitForEndOfFrame{}                  | resumes at the end of this frame (of the next frame when  |
// |                                            | yielded during the end-of-frame step itself)              |
// | yield a RoutineHandle                      | resumes at the first routines step, in a later frame, at  |
// |                                            | which that routine is done (an empty handle is done)      |
// | Stop(handle)                               | no further step; the handle is done; a finished routine is |
// |                                            | not affected                                              |
// | the object is deactivated or destroyed     | every routine is dropped without another step; handles done |
// | the component that started it is destroyed | it is dropped without another step (the object lives on,  |
// | (StartCoroutine, named routines)           | its other routines too); handles done                     |
// | the owning component is disabled           | nothing: routines belong to the object, not the component |
// | a body deactivates its own object          | its frame is freed after the step returns, never during it |
//
// A dropped routine counts as done for whoever waits on it, so no waiter is stuck for ever.
#pragma once

#include <cstdint>

#include "engine/routine/Routine.h"

namespace engine {

class Component;
class GameObject;
class RoutineTable;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(GameObject& owner) : owner_(owner) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  // A routine of the object itself: it ends with the object.
  RoutineHandle Start(Routine body);
  // A routine of one of the object's components: it ends with the object or with `startedBy`.
  RoutineHandle Start(Routine body, const Component& startedBy);
  void Stop(const RoutineHandle& handle);
  // Drops every routine without running another step of it.
  void DropAll();
  // Drops the routines `startedBy` started, without another step.
  void DropStartedBy(const Component& startedBy);
  std::size_t Count() const { return count_; }

 private:
  friend class RoutineTable;
  RoutineTable& Table() const;

  GameObject& owner_;
  std::uint32_t first_ = 0xffffffffu;  // the table's slots of our routines, linked through it
  std::uint32_t count_ = 0;
};

}  // namespace engine
