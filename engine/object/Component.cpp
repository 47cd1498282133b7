// Component: enabling, and the shortcuts to its object.
#include "engine/object/Component.h"

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"

namespace engine {

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy() && !destroyed_; }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (!owner_->activeInHierarchy()) return;
  if (value) world().AwakeAndEnable(*this);
  else world().Disable(*this);
}

RoutineHandle Component::StartCoroutine(Routine body) { return owner_->routines().Start(std::move(body)); }
void Component::StopCoroutine(const RoutineHandle& handle) { owner_->routines().Stop(handle); }

}  // namespace engine
