// Named routines: the table, the records and their wrapper.
#include "core/routines/RoutinesBase.h"

#include <vector>

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

void RoutinesBase::Awake() { routines.clear(); }

engine::RoutineHandle RoutinesBase::Add(std::string_view name, std::shared_ptr<RoutineClass> record) {
  // A record that ended in its first step has removed nothing (it was never listed).
  if (!record->terminated) {
    if (auto it = routines.find(name); it != routines.end()) it->second = record;
    else routines.emplace(std::string(name), record);
  }
  return record->WaitFor();
}

void RoutinesBase::RemoveRoutine(std::string_view name) {
  if (auto it = routines.find(name); it != routines.end()) routines.erase(it);
}

engine::RoutineHandle RoutinesBase::StartRoutine(std::string_view name, engine::Routine routine, Callback onEnd,
                                                 Callback onCanceled) {
  if (IsRoutineActive(name)) return {};  // the body is dropped unrun
  return Add(name, RoutineClass::Make(*this, name, std::move(routine), std::move(onEnd), std::move(onCanceled)));
}

engine::RoutineHandle RoutinesBase::StartRoutine(std::string_view name, engine::Routine routine, Callback both) {
  Callback copy = both;
  return StartRoutine(name, std::move(routine), std::move(both), std::move(copy));
}

engine::RoutineHandle RoutinesBase::StartRoutine(std::string_view name, float time, Callback onEnd,
                                                 Callback onCanceled) {
  if (IsRoutineActive(name)) return {};
  return Add(name, RoutineClass::Make(*this, name, time, std::move(onEnd), std::move(onCanceled)));
}

engine::RoutineHandle RoutinesBase::StartRoutine(std::string_view name, float time, Callback both) {
  Callback copy = both;
  return StartRoutine(name, time, std::move(both), std::move(copy));
}

bool RoutinesBase::StopRoutine(std::string_view name, bool callEnded) {
  auto it = routines.find(name);
  if (it == routines.end()) return false;
  auto record = it->second;  // keeps the record alive through its callbacks
  record->Stop(callEnded);
  return true;
}

void RoutinesBase::StopAllRoutines(bool callEnded) {
  // Only the routines listed now: an end action may start others. The list comes from the block
  // pool and the game's names are short enough to be kept inline, so a character shown again
  // (QuibboAnimated::Reuse) does not go to the heap.
  std::vector<std::string, engine::PoolAllocator<std::string>> names;
  names.reserve(routines.size());
  for (const auto& [n, r] : routines) names.push_back(n);
  for (const auto& n : names) StopRoutine(n, callEnded);
}

bool RoutinesBase::CancelRoutine(std::string_view name) {
  auto it = routines.find(name);
  if (it == routines.end()) return false;
  auto record = it->second;
  record->Cancel();
  return true;
}

// ---- RoutineClass ---------------------------------------------------------------------------

std::shared_ptr<RoutineClass> RoutineClass::Record(RoutinesBase& owner, std::string_view name, Callback onEnded,
                                                   Callback onCanceled) {
  auto r = std::allocate_shared<RoutineClass>(engine::PoolAllocator<RoutineClass>{});
  r->owner = &owner;
  r->name = name;
  r->onEnded = std::move(onEnded);
  r->onCanceled = std::move(onCanceled);
  return r;
}

std::shared_ptr<RoutineClass> RoutineClass::Make(RoutinesBase& owner, std::string_view name, engine::Routine routine,
                                                 Callback onEnded, Callback onCanceled) {
  auto r = Record(owner, name, std::move(onEnded), std::move(onCanceled));
  r->payload = std::move(routine);
  r->StartWrapper(0);
  return r;
}

std::shared_ptr<RoutineClass> RoutineClass::Make(RoutinesBase& owner, std::string_view name, float time, Callback onEnded,
                                                 Callback onCanceled) {
  auto r = Record(owner, name, std::move(onEnded), std::move(onCanceled));
  r->StartWrapper(time);
  return r;
}

void RoutineClass::StartWrapper(float time) {
  // Stored only once the start returns: a stop during the first step finds `nested` empty.
  RoutinesBase& o = *owner;
  engine::RoutineHandle h = o.gameObject().routines().Start(Wrapper(shared_from_this(), time), o);
  nested = std::move(h);
}

engine::Routine RoutineClass::Wrapper(std::shared_ptr<RoutineClass> self, float time) {
  if (time == 0) {
    if (!self->payload) {
      self->Stop(true);
      co_return;
    }
    for (;;) {
      const bool more = self->payload.MoveNext();
      if (!more) {
        self->Stop(true);
        co_return;
      }
      // The body stopped or cancelled its own name in that step: its end has been dealt with,
      // and a record it may have started anew under the name must stay listed.
      if (self->terminated) co_return;
      co_yield self->payload.Current();
    }
  }
  if (time < 0) {
    for (;;) {
      if (self->terminated) co_return;
      co_yield nullptr;
    }
  }
  float timer = 0;
  co_yield nullptr;  // the starting frame adds nothing
  for (;;) {
    RoutinesBase* o = self->owner.Get();
    if (!o) co_return;
    timer += o->world().time().deltaTime;
    if (timer >= time) {
      self->Stop(true);
      co_return;
    }
    if (self->terminated) co_return;
    co_yield nullptr;
  }
}

engine::Routine RoutineClass::Wait(std::shared_ptr<RoutineClass> self) {
  while (!self->terminated) co_yield nullptr;
}

engine::RoutineHandle RoutineClass::WaitFor() {
  RoutinesBase* o = owner.Get();
  if (!o) return {};
  return o->gameObject().routines().Start(Wait(shared_from_this()), *o);
}

void RoutineClass::Stop(bool callOnEnded) {
  terminated = true;
  if (callOnEnded && onEnded) {
    // Moved out: the action may drop the last other reference to this record, and an action
    // that stops its own name again finds nothing left to call.
    Callback cb = std::move(onEnded);
    cb();
  }
  RoutinesBase* o = owner.Get();
  if (nested && o) o->gameObject().routines().Stop(nested);
  if (o) o->RemoveRoutine(name);
}

void RoutineClass::Cancel() {
  if (onCanceled) {
    Callback cb = std::move(onCanceled);
    cb();
  }
  Stop(false);
}

void RegisterRoutinesBase(engine::TypeRegistry& r) { r.Component<RoutinesBase>("RoutinesBase"); }

}  // namespace quibbo
