// EventSystem: routes this frame's pointers (touches, or the mouse when no finger is down) to the
// UI, once per frame at the UI stage of the frame's pointer step (engine/input/PointerRouting.h).
// Every world gets one on a persistent object the first time a canvas is enabled; scenes need not
// place one.
//
// Per pointer and frame, in this order (H = the object hit, when every group above it is
// interactable; otherwise nothing):
//
// | step     | when                   | delivered                                              |
// |----------|------------------------|--------------------------------------------------------|
// | enter    | H changed              | exit to the objects left, enter to the objects entered  |
// |          |                        | (each object between the old/new H and their common     |
// |          |                        | parent)                                                 |
// | press    | went down              | down to the nearest handler at or above H; that object  |
// |          |                        | (or the nearest click handler) is the press object; the |
// |          |                        | nearest drag handler gets the potential drag            |
// | drag     | held and moved         | begin drag once the pointer travelled the threshold     |
// |          |                        | (or at once if the handler said so), then drag; if the  |
// |          |                        | drag object is not the press object, the press object   |
// |          |                        | gets up now and will not click                          |
// | release  | went up                | up to the press object; click to it if H's nearest      |
// |          |                        | click handler is that same object; drop at H and end    |
// |          |                        | drag if dragging; a finger then exits everything        |
//
// The mouse (pointer id −1) also gets enter and exit while hovering. The touch the platform
// makes from the mouse button carries the same id, so a mouse press is one pointer, routed once
// (while any finger is down, touches are routed and the mouse is not). Handlers are delivered
// to through ExecuteEvents.h, which re-checks the object after every call.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class TypeRegistry;
class World;

class EventSystem : public Behaviour {
 public:
  // Pixels a press must travel before it becomes a drag.
  int pixelDragThreshold = 10;

  // The world's live event system, or null.
  static EventSystem* Current(World& world);
  // The world's event system, made on a persistent object when there is none.
  static EventSystem* Ensure(World& world);

  EventSystem();

  void OnEnable() override;
  void OnDisable() override;

  // Routes this frame's input now. `took`, when given, learns the fingers whose touch began this
  // frame over a UI graphic that takes the pointer: those touches are the UI's, not the world's.
  void Process(std::vector<int>* took = nullptr);

  // The state of a pointer that is down or hovering, or null.
  const PointerEventData* pointer(int pointerId) const;
  // The object that took the press of this pointer (for tests and debugging), or null.
  GameObject* pressedObject(int pointerId) const;

 private:
  // True when the pointer went down over UI that takes it.
  bool ProcessPointer(int id, Vec2 position, bool pressed, bool released, bool isMouse);
  struct Pointer;
  void Press(Pointer& p, GameObject* over);
  void Drag(Pointer& p);
  void Release(Pointer& p, GameObject* over, bool isMouse);
  void EnterExit(Pointer& p, GameObject* over);

  struct Pointer {
    int id = 0;
    bool live = false;  // a finger down or the mouse seen; a free slot otherwise
    PointerEventData data;
    bool down = false;
    std::vector<Ref<GameObject>> hovered;  // objects that got enter and not yet exit
    Ref<GameObject> lastPress;             // for counting double clicks of the mouse
  };
  Pointer* Find(int pointerId);
  const Pointer* Find(int pointerId) const;
  // The pointer's slot, a free one reset for it when it is new (`fresh`).
  Pointer& Take(int pointerId, bool& fresh);
  // Slots are reused, never freed: a finger that lands and lifts allocates nothing.
  std::vector<Pointer> pointers_;
};

void RegisterEventSystem(TypeRegistry& r);

}  // namespace engine
