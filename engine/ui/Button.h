// Button: a Selectable that invokes onClick when a press that went down on it comes up on it.
#pragma once

#include "engine/registry/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  BoundEvent onClick;

  void OnPointerClick(PointerEventData& eventData) override;
  // Clicks from code, as a pointer would (nothing when not interactable).
  void Press();
};

void RegisterButton(TypeRegistry& r);

}  // namespace engine
