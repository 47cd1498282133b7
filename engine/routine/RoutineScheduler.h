// RoutineScheduler: the per-object scheduler of routines. Every GameObject has one.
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
// | the owning component is disabled           | nothing: routines belong to the object, not the component |
// | a body deactivates its own object          | its frame is freed after the step returns, never during it |
//
// A dropped routine counts as done for whoever waits on it, so no waiter is stuck for ever.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class GameObject;
class World;

class RoutineScheduler {
 public:
  explicit RoutineScheduler(GameObject& owner) : owner_(owner) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Routine body);
  void Stop(const RoutineHandle& handle);
  // Drops every routine without running another step of it.
  void DropAll();
  std::size_t Count() const;

  // Called by the frame loop.
  void ResumeFrame(World& world);
  void ResumeEndOfFrame(World& world);

 private:
  friend class World;
  struct Entry {
    Routine body;
    std::shared_ptr<RoutineState> state;
    Wait wait;
    std::uint64_t yieldFrame = 0;
    double yieldTime = 0, yieldRealTime = 0;
    bool yieldedAtEndOfFrame = false;
  };
  bool Ready(const Entry& e, const World& world, bool endOfFrame) const;
  void Step(std::size_t index, World& world);
  void Note(Entry& e, World& world) const;
  void Compact();
  void Register();

  GameObject& owner_;
  std::vector<Entry> entries_;
  int running_ = 0;         // > 0 while a step of one of our bodies is on the stack
  bool needsCompact_ = false;
  std::ptrdiff_t worldSlot_ = -1;
};

}  // namespace engine
