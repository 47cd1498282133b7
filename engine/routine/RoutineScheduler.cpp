// The per-object routine scheduler: stepping, waits, dropping.
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_) e.state->done = true;
  if (worldSlot_ >= 0) owner_.world().UnregisterScheduler(worldSlot_);
}

std::size_t RoutineScheduler::Count() const {
  std::size_t n = 0;
  for (const auto& e : entries_) n += e.state->done ? 0 : 1;
  return n;
}

void RoutineScheduler::Note(Entry& e, World& world) const {
  const Time& t = world.time();
  e.wait = e.body.Current();
  e.yieldFrame = t.frameCount;
  e.yieldTime = t.time;
  e.yieldRealTime = t.unscaledTime;
  e.yieldedAtEndOfFrame = world.InEndOfFrameStep();
  if (e.wait.kind == Wait::Kind::EndOfFrame) world.RequestEndOfFramePass();
}

RoutineHandle RoutineScheduler::Start(Routine body) {
  if (!owner_.activeInHierarchy() || owner_.IsDestroyRequested()) return {};
  auto state = std::make_shared<RoutineState>();
  RoutineHandle handle(state);
  if (!body) {
    state->done = true;
    return handle;
  }
  ++running_;
  const bool more = body.MoveNext();
  --running_;
  // The first step may have deactivated the object or stopped this very routine.
  if (!more || state->done || !owner_.activeInHierarchy()) {
    state->done = true;
    return handle;
  }
  Entry e{std::move(body), state, {}, 0, 0, 0, false};
  Note(e, owner_.world());
  entries_.push_back(std::move(e));
  Register();
  return handle;
}

void RoutineScheduler::Register() {
  if (worldSlot_ < 0) worldSlot_ = owner_.world().RegisterScheduler(this);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (!handle || handle.IsDone()) return;
  for (auto& e : entries_) {
    if (e.state == handle.state()) {
      e.state->done = true;
      needsCompact_ = true;
    }
  }
  if (running_ == 0) Compact();
}

void RoutineScheduler::DropAll() {
  if (entries_.empty()) return;
  for (auto& e : entries_) e.state->done = true;
  needsCompact_ = true;
  if (running_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  if (!needsCompact_ || running_ > 0) return;
  needsCompact_ = false;
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.state->done; }),
                 entries_.end());
}

bool RoutineScheduler::Ready(const Entry& e, const World& world, bool endOfFrame) const {
  const Time& t = world.time();
  if (e.state->done) return false;
  if (e.wait.kind == Wait::Kind::EndOfFrame) {
    return endOfFrame && !(e.yieldFrame == t.frameCount && e.yieldedAtEndOfFrame);
  }
  if (endOfFrame || e.yieldFrame >= t.frameCount) return false;
  switch (e.wait.kind) {
    case Wait::Kind::NextFrame: return true;
    case Wait::Kind::Seconds: return t.time - e.yieldTime >= e.wait.seconds - 1e-7;
    case Wait::Kind::RealSeconds: return t.unscaledTime - e.yieldRealTime >= e.wait.seconds - 1e-7;
    case Wait::Kind::Routine: return e.wait.routine.IsDone();
    case Wait::Kind::EndOfFrame: return false;
  }
  return false;
}

void RoutineScheduler::Step(std::size_t i, World& world) {
  ++running_;
  const bool more = entries_[i].body.MoveNext();
  --running_;
  Entry& e = entries_[i];  // the step may have started routines and moved the vector
  if (!more) {
    e.state->done = true;
    needsCompact_ = true;
  } else if (!e.state->done) {
    Note(e, world);
  }
}

void RoutineScheduler::ResumeFrame(World& world) {
  const std::size_t n = entries_.size();  // routines started during this pass wait a frame
  for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
    if (Ready(entries_[i], world, false)) Step(i, world);
  }
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame(World& world) {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (Ready(entries_[i], world, true)) Step(i, world);
  }
  Compact();
}

}  // namespace engine
