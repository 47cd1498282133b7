// Component: enabling, and the shortcuts to its object.
#include "engine/object/Component.h"

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"

namespace engine {

Component::~Component() {
  // Destruction applied by the world has dropped them already; this covers the other ways out.
  if (owner_) owner_->routines().DropStartedBy(*this);
}

World& Component::world() const { return owner_->world(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy() && !destroyed_; }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  transform_->MarkLayoutDirty();
  if (!owner_->activeInHierarchy()) return;
  if (value) world().AwakeAndEnable(*this);
  else world().Disable(*this);
}

RoutineHandle Component::StartCoroutine(Routine body) { return owner_->routines().Start(std::move(body), *this); }
void Component::StopCoroutine(const RoutineHandle& handle) { owner_->routines().Stop(handle); }

}  // namespace engine
