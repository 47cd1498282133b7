// The per-object face of the routine table.
#include "engine/routine/RoutineScheduler.h"

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"

namespace engine {

// While routines remain, the world's table must still exist here: its slots point back to this
// object through Cold::owner, and ending one rewrites first_ and count_.
RoutineScheduler::~RoutineScheduler() { DropAll(); }

RoutineTable& RoutineScheduler::Table() const { return owner_.world().routineTable(); }

RoutineHandle RoutineScheduler::Start(Routine body) { return Table().Start(std::move(body), *this, nullptr); }

RoutineHandle RoutineScheduler::Start(Routine body, const Component& startedBy) {
  return Table().Start(std::move(body), *this, &startedBy);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  // A count of zero means no slot is linked to this object, so the table is not looked up.
  if (count_ > 0) Table().Stop(handle, *this);
}

void RoutineScheduler::DropAll() {
  if (count_ > 0) Table().DropAll(*this);
}

void RoutineScheduler::DropStartedBy(const Component& startedBy) {
  if (count_ > 0) Table().DropAll(*this, &startedBy);
}

}  // namespace engine
