// Button: click handling.
#include "engine/ui/Button.h"

#include "engine/registry/TypeRegistry.h"

namespace engine {

void Button::Press() {
  // The check sits here and not in OnPointerClick, so pointer clicks and calls from code are
  // refused alike and onClick stays silent.
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void RegisterButton(TypeRegistry& r) {
  r.Component<Button, Selectable>("Button").Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

}  // namespace engine
