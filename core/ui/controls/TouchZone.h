// TouchZone: a UI area that reports where the pointer goes down, moves and comes up. Its own
// trigger entries from scene data fire as usual, before its reports.
//
// Positions are screen pixels; with `scalePosition` each axis is divided by the canvas object's
// world scale on that axis (pixels to canvas units). Moves are relative to where the pointer
// went down when `dragPositionRelative`; ups never are.
#pragma once

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/registry/BoundEvent.h"
#include "engine/ui/EventTrigger.h"

namespace engine {
class Canvas;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class TouchZone : public engine::EventTrigger {
 public:
  engine::BoundEventT<engine::Vec2> onPointerDown;
  engine::BoundEventT<engine::Vec2> onPointerMove;
  engine::BoundEventT<engine::Vec2> onPointerUp;
  bool dragPositionRelative = false;
  bool scalePosition = false;
  engine::Vec2 originPosition;
  engine::Ref<engine::Canvas> canvas;

  void Awake() override;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  engine::Vec2 PointerPosition(const engine::PointerEventData& eventData) const;
};

void RegisterTouchZone(engine::TypeRegistry& registry);

}  // namespace quibbo
