// PointerEventData: what the UI routing knows of one pointer (a finger, or the mouse), handed to
// every pointer handler. Positions are screen pixels, origin bottom left.
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/UiRaycast.h"

namespace engine {

class GameObject;

struct PointerEventData {
  // Finger id for touches; kMouseLeft for the mouse.
  static constexpr int kMouseLeft = -1;
  int pointerId = 0;

  Vec2 position;        // now
  Vec2 delta;           // since the previous frame
  Vec2 pressPosition;   // where it went down
  double clickTime = 0; // real time of the last click, seconds
  int clickCount = 0;   // clicks in quick succession on the same object

  Ref<GameObject> pointerEnter;     // the object under the pointer now
  Ref<GameObject> pointerPress;     // the object that took the press (down, or else click)
  Ref<GameObject> rawPointerPress;  // the object hit by the press, handler or not
  Ref<GameObject> pointerDrag;      // the object that takes drags from this press
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool eligibleForClick = false;  // an up on the press object will click
  bool dragging = false;
  // Drags begin only after the pointer travelled the event system's threshold; a handler of
  // the potential drag may switch that off (sliders follow the finger at once).
  bool useDragThreshold = true;
  bool used = false;  // a handler may mark the event as taken; nothing in the routing reads it

  bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

}  // namespace engine
