// Scheduled calls and their hidden host object.
#include "core/timing/ScheduledCalls.h"

#include <algorithm>
#include <utility>

#include "engine/frame/World.h"

namespace quibbo {

// Runs each delayed call as a routine on a shared host object, created on demand in the persistent
// scene. A set remembers its own handles, so cancelling leaves the calls of other sets on that
// host alone.
engine::GameObject& ScheduledCalls::Host(engine::World& world) {
  // One host per world; the handle goes stale with the world that owned it.
  static engine::Ref<engine::GameObject> host;
  engine::GameObject* h = host.Get();
  // A host already asked to be destroyed is replaced as well, since a call started on it would end
  // with it.
  if (!h || &h->world() != &world || h->IsDestroyRequested()) {
    h = world.CreateGameObject("ScheduledCalls", &world.persistentScene());
    host = engine::Ref<engine::GameObject>(h);
  }
  return *h;
}

void ScheduledCalls::Add(engine::World& world, engine::Routine call) {
  handles_.erase(std::remove_if(handles_.begin(), handles_.end(), [](const auto& h) { return h.IsDone(); }),
                 handles_.end());
  engine::GameObject& host = Host(world);
  // Remembered so that CancelAll, which the destructor also runs, can reach the host without being
  // given a world.
  host_ = engine::Ref<engine::GameObject>(&host);
  engine::RoutineHandle h = host.routines().Start(std::move(call));
  if (!h.IsDone()) handles_.push_back(std::move(h));
}

void ScheduledCalls::CancelAll() {
  const std::vector<engine::RoutineHandle> cancelling = std::exchange(handles_, {});
  if (engine::GameObject* host = host_.Get())
    for (const auto& h : cancelling) host->routines().Stop(h);
}

std::size_t ScheduledCalls::pending() const {
  return static_cast<std::size_t>(std::count_if(handles_.begin(), handles_.end(), [](const auto& h) { return !h.IsDone(); }));
}

}  // namespace quibbo
