// OwnedRoutines: the routines one behaviour has started on its object's scheduler, so it can
// stop all of its own without touching those of the object's other behaviours. Like every
// routine they end when the object is deactivated or destroyed.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace quibbo {

class OwnedRoutines {
 public:
  // Starts `body` on `owner`'s object (nothing runs on an inactive object).
  void Start(engine::Component& owner, engine::Routine body);
  // Stops every routine started through this set and not yet ended; safe from inside one.
  void StopAll(engine::Component& owner);
  std::size_t running() const;

 private:
  std::vector<engine::RoutineHandle> handles_;
};

}  // namespace quibbo
