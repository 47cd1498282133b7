// The world's routine table: slots, the wait queues, stepping and ending.
#include "engine/routine/RoutineTable.h"

#include <algorithm>
#include <utility>

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"

namespace engine {
namespace {
// A wait of n seconds is over once the clock has moved n on, give or take a rounding hair.
constexpr double kTimeSlack = 1e-7;
}  // namespace

// The heaps keep the earliest due wait in front.
bool RoutineTable::DueAfter(const Timed& a, const Timed& b) { return a.due != b.due ? a.due > b.due : a.order > b.order; }

void RoutineTable::Push(std::vector<Timed>& heap, const Timed& timed) {
  heap.push_back(timed);
  std::push_heap(heap.begin(), heap.end(), DueAfter);
}

RoutineTable::RoutineTable(World& world) : world_(world), book_(std::make_shared<RoutineBook>()) {
  // Room for a busy scene's routines from the start: the queues then do not grow (and go to the
  // heap) in the middle of play, when a few more routines than ever before happen to wait.
  constexpr std::size_t kRoom = 256;
  hot_.reserve(kRoom);
  cold_.reserve(kRoom);
  book_->generation.reserve(kRoom);
  free_.reserve(kRoom);
  everyFrame_.reserve(kRoom);
  for (auto* timed : {&scaled_, &real_, &held_}) timed->reserve(kRoom);
  for (auto* pending : {&awaiting_, &awaitBatch_}) pending->reserve(kRoom);
  for (auto* entries : {&endOfFrame_, &endBatch_}) entries->reserve(kRoom);
}

RoutineTable::~RoutineTable() {
  // Every object has gone by now, dropping its routines; whatever is left goes without a step.
  book_->closed = true;
  for (Hot& h : hot_)
    if (h.frame) std::exchange(h.frame, {}).destroy();
}

std::uint32_t RoutineTable::Allocate() {
  if (!free_.empty()) {
    const std::uint32_t slot = free_.back();
    free_.pop_back();
    return slot;
  }
  hot_.emplace_back();
  cold_.emplace_back();
  book_->generation.push_back(0);
  free_.reserve(hot_.capacity());  // every slot may be free at once
  return static_cast<std::uint32_t>(hot_.size() - 1);
}

RoutineHandle RoutineTable::Start(Routine body, RoutineScheduler& owner, const Component* startedBy) {
  const GameObject& g = owner.owner_;
  if (!g.activeInHierarchy() || g.IsDestroyRequested()) return {};
  if (!body) return RoutineHandle(book_, kNone, 0);  // done from the start
  const std::uint32_t slot = Allocate();
  Hot& h = hot_[slot];
  h.frame = body.Release();
  h.frame.promise().slot = slot;
  h.listIndex = kNone;
  Cold& c = cold_[slot];
  c.owner = &owner;
  c.startedBy = startedBy;
  c.prev = kNone;
  c.next = owner.first_;
  if (owner.first_ != kNone) cold_[owner.first_].prev = slot;
  owner.first_ = slot;
  ++owner.count_;
  const Entry e{slot, h.generation};
  Step(e);
  return RoutineHandle(book_, e.slot, e.generation);
}

void RoutineTable::Step(Entry e) {
  // Handles are copied non-const: the browser build's libc++ 14 resumes and destroys only
  // through a mutable handle.
  Frame frame = hot_[e.slot].frame;
  frame.promise().running = true;
  frame.resume();
  frame.promise().running = false;
  // The step may have started routines and grown the table: indexes only from here on.
  if (hot_[e.slot].generation != e.generation) return Free(e.slot);  // ended during its own step
  if (frame.done()) return End(e.slot);
  File(e.slot);
}

void RoutineTable::ResumeEveryFrame() {
  const std::size_t due = std::min(startedThisFrame_, everyFrame_.size());
  for (std::size_t i = 0; i < due; ++i) {
    Frame frame = everyFrame_[i];
    if (!frame) continue;
    auto& promise = frame.promise();
    promise.running = true;
    frame.resume();
    promise.running = false;
    const std::uint32_t slot = promise.slot;
    if (everyFrame_[i] != frame) {
      Free(slot);  // ended during its own step
    } else if (frame.done()) {
      End(slot);
    } else if (promise.current.kind != Wait::Kind::NextFrame) {
      everyFrame_[i] = {};
      ++holes_;
      hot_[slot].listIndex = kNone;
      File(slot);
    }
  }
}

void RoutineTable::Compact() {
  std::size_t n = 0;
  for (const Frame f : everyFrame_) {
    if (!f) continue;
    hot_[f.promise().slot].listIndex = static_cast<std::uint32_t>(n);
    everyFrame_[n++] = f;
  }
  everyFrame_.resize(n);
  holes_ = 0;
}

void RoutineTable::File(std::uint32_t slot) {
  Hot& h = hot_[slot];
  const Entry e{slot, h.generation};
  const Wait& w = h.frame.promise().current;
  if (w.kind == Wait::Kind::NextFrame) {
    h.listIndex = static_cast<std::uint32_t>(everyFrame_.size());
    return everyFrame_.push_back(h.frame);
  }
  const Time& t = world_.time();
  switch (w.kind) {
    case Wait::Kind::Seconds:
      Push(scaled_, {t.time + w.seconds - kTimeSlack, order_++, {e, t.frameCount}});
      break;
    case Wait::Kind::RealSeconds:
      Push(real_, {t.unscaledTime + w.seconds - kTimeSlack, order_++, {e, t.frameCount}});
      break;
    case Wait::Kind::EndOfFrame:
      endOfFrame_.push_back(e);
      world_.RequestEndOfFramePass();
      break;
    case Wait::Kind::Routine:
      awaiting_.push_back({e, t.frameCount});
      break;
    case Wait::Kind::NextFrame:
      break;
  }
}

void RoutineTable::End(std::uint32_t slot) {
  Hot& h = hot_[slot];
  book_->generation[slot] = ++h.generation;
  Unlink(slot);
  if (h.listIndex != kNone) {
    everyFrame_[h.listIndex] = {};
    ++holes_;
    h.listIndex = kNone;
  }
  if (!h.frame.promise().running) Free(slot);
}

void RoutineTable::Free(std::uint32_t slot) {
  // Destroying the frame runs the body's destructors, which may start or stop routines: the
  // slot is settled first.
  Frame frame = std::exchange(hot_[slot].frame, {});
  free_.push_back(slot);
  if (frame) frame.destroy();
}

void RoutineTable::Unlink(std::uint32_t slot) {
  Cold& c = cold_[slot];
  RoutineScheduler& owner = *c.owner;
  if (c.prev != kNone) cold_[c.prev].next = c.next;
  else owner.first_ = c.next;
  if (c.next != kNone) cold_[c.next].prev = c.prev;
  --owner.count_;
  c = Cold{};
}

void RoutineTable::Stop(const RoutineHandle& handle, const RoutineScheduler& owner) {
  if (handle.book_ != book_ || handle.slot_ == kNone) return;
  const Entry e{handle.slot_, handle.generation_};
  if (Current(e) && cold_[e.slot].owner == &owner) End(e.slot);
}

void RoutineTable::DropAll(RoutineScheduler& owner, const Component* startedBy) {
  // From the head each time: ending one routine may end or start others of the same owner.
  for (;;) {
    std::uint32_t s = owner.first_;
    while (s != kNone && startedBy && cold_[s].startedBy != startedBy) s = cold_[s].next;
    if (s == kNone) return;
    End(s);
  }
}

void RoutineTable::PopDue(std::vector<Timed>& heap, double now) {
  const std::uint64_t frame = world_.time().frameCount;
  while (!heap.empty() && heap.front().due <= now) {
    std::pop_heap(heap.begin(), heap.end(), DueAfter);
    const Timed due = heap.back();
    heap.pop_back();
    if (!Current(due.wait.entry)) continue;
    if (due.wait.yieldFrame >= frame) {  // yielded earlier in this frame: a later one
      held_.push_back(due);
      continue;
    }
    Step(due.wait.entry);
  }
  for (const Timed& t : held_) Push(heap, t);
  held_.clear();
}

void RoutineTable::ResumeFrame() {
  const Time& t = world_.time();
  ResumeEveryFrame();
  PopDue(scaled_, t.time);
  PopDue(real_, t.unscaledTime);
  awaitBatch_.swap(awaiting_);
  for (std::size_t i = 0; i < awaitBatch_.size(); ++i) {
    const Pending w = awaitBatch_[i];
    if (!Current(w.entry)) continue;
    if (w.yieldFrame < t.frameCount && hot_[w.entry.slot].frame.promise().current.routine.IsDone()) Step(w.entry);
    else awaiting_.push_back(w);
  }
  awaitBatch_.clear();
  if (holes_ > 0 && holes_ * 4 >= everyFrame_.size()) Compact();
}

void RoutineTable::ResumeEndOfFrame() {
  // Those yielding WaitForEndOfFrame now wait for the end of the next frame.
  endBatch_.swap(endOfFrame_);
  for (std::size_t i = 0; i < endBatch_.size(); ++i)
    if (Current(endBatch_[i])) Step(endBatch_[i]);
  endBatch_.clear();
}

}  // namespace engine
