// EventTrigger: pointer events bound in scene data. Each entry names an event and a BoundEvent
// that carries the pointer's screen position (pixels, origin bottom left) to its listeners;
// listeners that take no argument are called without it.
//
//   { "type": "EventTrigger", "triggers": [
//       { "eventID": "PointerDown", "callback": [ { "target": "#game", "method": "Game.StartDraw" } ] } ] }
//
// Derived components override the On... methods and call the base to keep the entries firing.
#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/object/Component.h"
#include "engine/registry/BoundEvent.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class TypeRegistry;

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
 public:
  enum class EventTriggerType {
    PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
    InitializePotentialDrag, BeginDrag, Drag, EndDrag, Drop
  };
  struct Entry {
    EventTriggerType eventID = EventTriggerType::PointerClick;
    BoundEventT<Vec2> callback;
  };

  std::vector<Entry> triggers;

  void OnPointerEnter(PointerEventData& e) override { Fire(EventTriggerType::PointerEnter, e); }
  void OnPointerExit(PointerEventData& e) override { Fire(EventTriggerType::PointerExit, e); }
  void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
  void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
  void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
  void OnInitializePotentialDrag(PointerEventData& e) override { Fire(EventTriggerType::InitializePotentialDrag, e); }
  void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
  void OnDrop(PointerEventData& e) override { Fire(EventTriggerType::Drop, e); }

 private:
  void Fire(EventTriggerType type, const PointerEventData& e);
};

void RegisterEventTrigger(TypeRegistry& r);

}  // namespace engine

template <>
struct engine::EnumNames<engine::EventTrigger::EventTriggerType> {
  using T = engine::EventTrigger::EventTriggerType;
  static constexpr std::pair<const char*, T> values[] = {
      {"PointerEnter", T::PointerEnter}, {"PointerExit", T::PointerExit},   {"PointerDown", T::PointerDown},
      {"PointerUp", T::PointerUp},       {"PointerClick", T::PointerClick}, {"InitializePotentialDrag", T::InitializePotentialDrag},
      {"BeginDrag", T::BeginDrag},       {"Drag", T::Drag},                 {"EndDrag", T::EndDrag},
      {"Drop", T::Drop}};
};
