// RoutineTable: every started routine of one world, in numbered slots, and the queues that say
// which of them resume when. The world owns one; each object's RoutineScheduler is the face of
// it for that object's routines (the wait and cancel rules are in RoutineScheduler.h).
//
// A frame's routines step resumes, in this order:
//   1. the routines waiting frame by frame (yield nullptr), in the order they began to: a
//      routine that yields nullptr again keeps its place; one started in this frame before the
//      step waits for the next;
//   2. the routines whose wait of seconds (scaled, then real time) is over, earliest due first,
//      ties in the order they yielded;
//   3. the routines waiting on another routine that is done by then, in the order they yielded
//      (after 1 and 2, so a routine that ends in this step releases its waiters in this step).
// The end-of-frame step resumes the routines that yielded WaitForEndOfFrame, in yield order.
//
// Lifetime: a slot's frame is destroyed when its routine ends, unless the routine's own step is
// on the stack at that moment (a body stopping itself or deactivating its object): then the
// step that resumed it destroys it once the body has suspended. A slot is reused only after
// its frame is gone, and under a new generation, so old handles and queue entries stay done.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;
class World;

class RoutineTable {
 public:
  explicit RoutineTable(World& world);
  ~RoutineTable();
  RoutineTable(const RoutineTable&) = delete;
  RoutineTable& operator=(const RoutineTable&) = delete;

  // Runs the first step now; an empty handle when the owner cannot run routines, a done one
  // when the body is empty or ends in its first step. `startedBy` (may be null) is the
  // component whose destruction drops the routine.
  RoutineHandle Start(Routine body, RoutineScheduler& owner, const Component* startedBy);
  // Ends the routine of `handle` if it belongs to `owner` and still runs.
  void Stop(const RoutineHandle& handle, const RoutineScheduler& owner);
  // Ends every routine of `owner` (those started by `startedBy` only, when given).
  void DropAll(RoutineScheduler& owner, const Component* startedBy = nullptr);

  // Called by the frame loop: as a frame begins, at its routines step and at its end.
  void BeginFrame() { startedThisFrame_ = everyFrame_.size(); }
  void ResumeFrame();
  void ResumeEndOfFrame();

 private:
  static constexpr std::uint32_t kNone = 0xffffffffu;
  using Frame = std::coroutine_handle<Routine::promise_type>;

  // Read when a routine starts, changes its kind of wait or ends (a routine waiting frame by
  // frame is resumed from everyFrame_ and its own frame alone). A slot's routine runs while the
  // generation of a queue entry or handle matches; ending it moves the generation on.
  struct Hot {
    Frame frame;
    std::uint32_t generation = 0;
    std::uint32_t listIndex = kNone;  // its place in everyFrame_
  };
  // Read when a routine starts, waits on time or ends.
  struct Cold {
    RoutineScheduler* owner = nullptr;
    const Component* startedBy = nullptr;
    std::uint32_t prev = kNone, next = kNone;  // the owner's list of its routines
  };
  struct Entry {
    std::uint32_t slot, generation;
  };
  // A wait that may not end in the frame it was yielded in.
  struct Pending {
    Entry entry;
    std::uint64_t yieldFrame;
  };
  struct Timed {
    double due;
    std::uint64_t order;  // keeps ties in yield order
    Pending wait;
  };

  bool Current(const Entry& e) const { return hot_[e.slot].generation == e.generation; }
  std::uint32_t Allocate();
  void Step(Entry e);
  void ResumeEveryFrame();
  void Compact();
  void File(std::uint32_t slot);
  void End(std::uint32_t slot);
  void Free(std::uint32_t slot);
  void Unlink(std::uint32_t slot);
  static bool DueAfter(const Timed& a, const Timed& b);
  static void Push(std::vector<Timed>& heap, const Timed& timed);
  void PopDue(std::vector<Timed>& heap, double now);

  World& world_;
  std::shared_ptr<RoutineBook> book_;
  std::vector<Hot> hot_;
  std::vector<Cold> cold_;
  std::vector<std::uint32_t> free_;
  // The frames of routines waiting frame by frame, null where one left; from startedThisFrame_
  // on, those that began to in this frame before its routines step.
  std::vector<Frame> everyFrame_;
  std::size_t startedThisFrame_ = 0;
  std::size_t holes_ = 0;
  std::vector<Timed> scaled_, real_, held_;
  std::vector<Pending> awaiting_, awaitBatch_;
  std::vector<Entry> endOfFrame_, endBatch_;
  std::uint64_t order_ = 0;
};

}  // namespace engine
