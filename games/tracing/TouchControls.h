// TouchControls: the tracing scene's touch surface. Bound to the pointer-down and pointer-up of
// a UI element over the play area, it turns the finger (or the mouse) into world points and
// raises pointer-down, pointer-held (every frame) and pointer-up; two fingers, or the middle
// mouse button, raise scroll deltas instead.
//
// | while touched        | raises                                              |
// |----------------------|-----------------------------------------------------|
// | two touches          | onScroll(world(last midpoint) − world(midpoint))    |
// | one touch            | onPointer(world(touch))                             |
// | primary button held  | onPointer(world(mouse))                             |
// | middle button held   | onScroll(world(last mouse) − world(mouse))          |
#pragma once

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/registry/BoundEvent.h"

namespace engine {
class Camera;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class TouchControls : public engine::Behaviour {
 public:
  static engine::Ref<TouchControls> instance;  // the last created surface
  static engine::Ref<engine::Camera> cam;      // the main camera, taken at creation

  engine::BoundEventT<engine::Vec2> onPointerDown;
  engine::BoundEventT<engine::Vec2> onPointer;
  engine::BoundEvent onPointerUp;
  engine::BoundEventT<engine::Vec2> onScroll;
  bool isTouched = false;
  engine::Vec3 lastMidPoint;
  engine::Vec3 lastMousePosistion;

  void Awake() override;
  void Update() override;

  // The UI pointer data is not read.
  void OnPointerDown();
  void OnPointerUp();

 private:
  engine::Vec2 World(engine::Vec2 screen) const;
  engine::Vec2 MidPoint() const;
};

void RegisterTouchControls(engine::TypeRegistry& registry);

}  // namespace quibbo
