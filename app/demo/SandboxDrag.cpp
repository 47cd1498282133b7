// The showcase's draggable picture.
#include "app/demo/SandboxDrag.h"

#include <algorithm>

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace quibbo::demo {

// Moves an object with the one finger that pressed it. The press stores the finger's id, the grip
// offset and the resting scale; Update looks that finger up among the current touches each frame,
// and Drop clears the id and restores the scale. The id doubles as the held state.
void SandboxDrag::OnPointerPress(const engine::PointerPress& press) {
  // A second press while held would otherwise store the enlarged scale as the resting one, and the
  // object would stay enlarged after the drop.
  if (held()) return;
  engine::Transform& t = transform();
  finger_ = press.pointerId;
  grip_ = t.position().xy() - press.worldPosition;
  restScale_ = t.localScale();
  t.SetLocalScale({restScale_.x * liftScale, restScale_.y * liftScale, restScale_.z});
  onPickUp.Invoke();
}

void SandboxDrag::Update() {
  if (!held()) return;
  const engine::Touch* touch = nullptr;
  for (const engine::Touch& t : world().input().touches())
    if (t.fingerId == finger_) touch = &t;
  if (touch && touch->phase != engine::TouchPhase::Canceled) {
    engine::Transform& t = transform();
    // Adding the grip keeps the object from jumping to the finger: pressed at x 2 with the object
    // at 2.5, the grip is 0.5, so a finger at 3 puts it at 3.5.
    engine::Vec2 at = engine::PointerPressDispatcher::ToWorld(world(), touch->position) + grip_;
    if (const engine::Camera* camera = engine::Camera::MainOf(world())) {
      // A finger that leaves the screen leaves the picture at its edge, where it can be found.
      const engine::Vec2 lo = camera->ViewportToWorldPoint({0.04f, 0.04f, 0}).xy();
      const engine::Vec2 hi = camera->ViewportToWorldPoint({0.96f, 0.96f, 0}).xy();
      at = {std::clamp(at.x, lo.x, hi.x), std::clamp(at.y, lo.y, hi.y)};
    }
    t.SetPosition({at.x, at.y, t.position().z});
  }
  // An ended touch has already moved the object to its last position above; a cancelled or
  // vanished one drops it where it was.
  if (!touch || touch->phase == engine::TouchPhase::Ended || touch->phase == engine::TouchPhase::Canceled) Drop();
}

void SandboxDrag::OnDisable() {
  if (held()) Drop();
}

void SandboxDrag::Drop() {
  finger_ = kNoFinger;
  transform().SetLocalScale(restScale_);
  onDrop.Invoke();
}

void RegisterSandboxDrag(engine::TypeRegistry& r) {
  r.Component<SandboxDrag>("SandboxDrag")
      .Field("liftScale", &SandboxDrag::liftScale)
      .Field("onPickUp", &SandboxDrag::onPickUp)
      .Field("onDrop", &SandboxDrag::onDrop);
}

}  // namespace quibbo::demo
