// TouchZone: pointer positions to bound events.
#include "core/ui/controls/TouchZone.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace quibbo {

// Turns the pointer callbacks of the base trigger into events that carry a position. Awake finds
// the canvas once, and PointerPosition uses it to convert pixels for the down, drag and up
// handlers. A press must come before a relative drag, because it stores the origin that the drag
// subtracts. Each handler runs the base class first and stops if that destroyed the zone.
void TouchZone::Awake() {
  engine::EventTrigger::Awake();
  canvas = gameObject().GetComponentInParent<engine::Canvas>(true);
}

engine::Vec2 TouchZone::PointerPosition(const engine::PointerEventData& eventData) const {
  engine::Vec2 p = eventData.position;
  if (scalePosition)
    if (const engine::Canvas* c = canvas.Get()) {
      const engine::Vec3 scale = c->transform().lossyScale();
      // An axis with zero scale keeps its pixel value instead of being divided by zero. At scale
      // 1.5, pixel 300 becomes 200.
      if (scale.x != 0) p.x /= scale.x;
      if (scale.y != 0) p.y /= scale.y;
    }
  return p;
}

void TouchZone::OnPointerDown(engine::PointerEventData& eventData) {
  engine::Ref<TouchZone> self(this);
  engine::EventTrigger::OnPointerDown(eventData);
  if (!self) return;
  // The origin is stored after scaling, so OnDrag subtracts values in the same units, and before
  // the event, so handlers already see it.
  originPosition = PointerPosition(eventData);
  onPointerDown.Invoke(originPosition);
}

void TouchZone::OnDrag(engine::PointerEventData& eventData) {
  engine::Ref<TouchZone> self(this);
  engine::EventTrigger::OnDrag(eventData);
  if (!self) return;
  engine::Vec2 p = PointerPosition(eventData);
  // With a press at (100, 50), a drag to (130, 40) reports (30, -10). The origin stays at the
  // press, so this is the total movement and not the step since the last drag.
  if (dragPositionRelative) p -= originPosition;
  onPointerMove.Invoke(p);
}

void TouchZone::OnPointerUp(engine::PointerEventData& eventData) {
  engine::Ref<TouchZone> self(this);
  engine::EventTrigger::OnPointerUp(eventData);
  if (self) onPointerUp.Invoke(PointerPosition(eventData));
}

void RegisterTouchZone(engine::TypeRegistry& r) {
  r.Component<TouchZone, engine::EventTrigger>("TouchZone")
      .Field("onPointerDown", &TouchZone::onPointerDown)
      .Field("onPointerMove", &TouchZone::onPointerMove)
      .Field("onPointerUp", &TouchZone::onPointerUp)
      .Field("dragPositionRelative", &TouchZone::dragPositionRelative)
      .Field("scalePosition", &TouchZone::scalePosition);
}

}  // namespace quibbo
