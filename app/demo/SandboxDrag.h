// SandboxDrag: a picture a finger picks up and moves. A press on the object's collider grips it
// where the finger landed; it then follows that finger (a touch or the mouse's touch) until the
// finger lifts, grown by `liftScale` while held, and never past the edges of the main camera's
// view. Other fingers leave it alone.
#pragma once

#include <climits>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/physics/PointerPress.h"
#include "engine/registry/BoundEvent.h"

namespace engine { class TypeRegistry; }

namespace quibbo::demo {

class SandboxDrag : public engine::Component, public engine::PointerPressReceiver {
 public:
  float liftScale = 1.15f;    // scale factor while held
  engine::BoundEvent onPickUp;
  engine::BoundEvent onDrop;

  void OnPointerPress(const engine::PointerPress& press) override;
  void Update() override;
  void OnDisable() override;
  bool held() const { return finger_ != kNoFinger; }

 private:
  static constexpr int kNoFinger = INT_MIN;
  void Drop();
  int finger_ = kNoFinger;
  engine::Vec2 grip_;         // world offset from the finger to the object's position
  engine::Vec3 restScale_{1, 1, 1};
};

void RegisterSandboxDrag(engine::TypeRegistry& r);

}  // namespace quibbo::demo
