// The tracing touch surface.
#include "games/tracing/TouchControls.h"

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace quibbo {

// Turns touches and mouse state into world-space events while the surface is pressed.
// OnPointerDown sets isTouched, Update then polls the input each frame, and OnPointerUp ends the
// press. The last positions are kept in screen coordinates and converted only when a scroll is
// raised.
engine::Ref<TouchControls> TouchControls::instance;
engine::Ref<engine::Camera> TouchControls::cam;

namespace {
constexpr int kPrimary = 0;
constexpr int kMiddle = 2;
}  // namespace

void TouchControls::Awake() {
  instance = this;
  cam = engine::Camera::MainOf(world());
}

engine::Vec2 TouchControls::World(engine::Vec2 screen) const {
  engine::Camera* camera = cam ? cam.Get() : engine::Camera::MainOf(world());
  // Without any camera the screen position comes back unconverted.
  if (!camera) return screen;
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy();
}

engine::Vec2 TouchControls::MidPoint() const {
  const engine::Input& input = world().input();
  // Needs two touches: (100, 200) and (300, 400) give (200, 300).
  return (input.GetTouch(0).position + input.GetTouch(1).position) * 0.5f;
}

void TouchControls::OnPointerDown() {
  isTouched = true;
  const engine::Input& input = world().input();
  // Two fingers raise no pointer-down; the midpoint is stored so that the first scroll is measured
  // from here.
  if (input.touchCount() == 2) {
    const engine::Vec2 m = MidPoint();
    lastMidPoint = {m.x, m.y, 0};
    return;
  }
  if (input.touchCount() == 1) {
    onPointerDown.Invoke(World(input.GetTouch(0).position));
    return;
  }
  if (input.GetMouseButton(kPrimary)) onPointerDown.Invoke(World(input.mousePosition()));
  const engine::Vec2 mouse = input.mousePosition();
  lastMousePosistion = {mouse.x, mouse.y, 0};
}

void TouchControls::OnPointerUp() {
  // A release with no press before it raises nothing.
  if (!isTouched) return;
  isTouched = false;
  onPointerUp.Invoke();
}

void TouchControls::Update() {
  if (!isTouched) return;
  const engine::Input& input = world().input();
  const engine::Vec2 mouse = input.mousePosition();
  if (input.touchCount() == 2) {
    const engine::Vec2 m = MidPoint();
    // Both points go through the camera as it stands now, so its own movement since the last frame
    // does not enter the delta. A midpoint going from world x 2 to 5 gives −3.
    onScroll.Invoke(World(lastMidPoint.xy()) - World(m));
    lastMidPoint = {m.x, m.y, 0};
  } else if (input.touchCount() == 1) {
    onPointer.Invoke(World(input.GetTouch(0).position));
  } else if (input.GetMouseButton(kPrimary)) {
    onPointer.Invoke(World(mouse));
  } else if (input.GetMouseButton(kMiddle)) {
    onScroll.Invoke(World(lastMousePosistion.xy()) - World(mouse));
  }
  lastMousePosistion = {mouse.x, mouse.y, 0};
}

void RegisterTouchControls(engine::TypeRegistry& r) {
  r.Component<TouchControls>("TouchControls")
      .Field("onPointerDown", &TouchControls::onPointerDown)
      .Field("onPointer", &TouchControls::onPointer)
      .Field("onPointerUp", &TouchControls::onPointerUp)
      .Field("onScroll", &TouchControls::onScroll)
      .Method("OnPointerDown", &TouchControls::OnPointerDown)
      .Method("OnPointerUp", &TouchControls::OnPointerUp);
}

}  // namespace quibbo
