// The small interfaces through which UI components take pointer events. A component implements
// the ones it needs; the routing delivers each event to the enabled components of the object
// that handles it (see EventSystem.h for who gets what).
//
// | interface                        | when                                                       |
// |----------------------------------|------------------------------------------------------------|
// | IPointerEnterHandler / Exit      | the pointer comes over / leaves the object or a child       |
// | IPointerDownHandler              | a press lands on the object                                 |
// | IPointerUpHandler                | the press ends (wherever the pointer is by then)            |
// | IPointerClickHandler             | the press ends over the object it went down on              |
// | IInitializePotentialDragHandler  | a press lands on an object that takes drags                 |
// | IBeginDragHandler                | the pointer travelled the drag threshold                    |
// | IDragHandler                     | every frame the pointer moves while dragging                |
// | IEndDragHandler                  | the press of a drag ends                                    |
// | IDropHandler                     | a drag ends over the object                                 |
#pragma once

#include "engine/ui/PointerEventData.h"

namespace engine {

// Never owned through these interfaces, hence the protected destructors.
class IPointerEnterHandler {
 public:
  virtual void OnPointerEnter(PointerEventData& eventData) = 0;

 protected:
  ~IPointerEnterHandler() = default;
};
class IPointerExitHandler {
 public:
  virtual void OnPointerExit(PointerEventData& eventData) = 0;

 protected:
  ~IPointerExitHandler() = default;
};
class IPointerDownHandler {
 public:
  virtual void OnPointerDown(PointerEventData& eventData) = 0;

 protected:
  ~IPointerDownHandler() = default;
};
class IPointerUpHandler {
 public:
  virtual void OnPointerUp(PointerEventData& eventData) = 0;

 protected:
  ~IPointerUpHandler() = default;
};
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(PointerEventData& eventData) = 0;

 protected:
  ~IPointerClickHandler() = default;
};
class IInitializePotentialDragHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;

 protected:
  ~IInitializePotentialDragHandler() = default;
};
class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(PointerEventData& eventData) = 0;

 protected:
  ~IBeginDragHandler() = default;
};
class IDragHandler {
 public:
  virtual void OnDrag(PointerEventData& eventData) = 0;

 protected:
  ~IDragHandler() = default;
};
class IEndDragHandler {
 public:
  virtual void OnEndDrag(PointerEventData& eventData) = 0;

 protected:
  ~IEndDragHandler() = default;
};
class IDropHandler {
 public:
  virtual void OnDrop(PointerEventData& eventData) = 0;

 protected:
  ~IDropHandler() = default;
};

}  // namespace engine
