// A behaviour's own routines.
#include "core/timing/OwnedRoutines.h"

#include <algorithm>
#include <utility>

namespace quibbo {

// Keeps the handles of the routines it starts and clears out finished ones at each start, so the
// list does not grow with every routine ever run.
void OwnedRoutines::Start(engine::Component& owner, engine::Routine body) {
  handles_.erase(std::remove_if(handles_.begin(), handles_.end(), [](const auto& h) { return h.IsDone(); }),
                 handles_.end());
  engine::RoutineHandle h = owner.StartCoroutine(std::move(body));
  if (!h.IsDone()) handles_.push_back(std::move(h));
}

void OwnedRoutines::StopAll(engine::Component& owner) {
  // The list is emptied before the first stop, so stopping walks a private copy that a new Start
  // cannot disturb.
  const std::vector<engine::RoutineHandle> stopping = std::exchange(handles_, {});
  for (const auto& h : stopping) owner.StopCoroutine(h);
}

std::size_t OwnedRoutines::running() const {
  return static_cast<std::size_t>(std::count_if(handles_.begin(), handles_.end(), [](const auto& h) { return !h.IsDone(); }));
}

}  // namespace quibbo
