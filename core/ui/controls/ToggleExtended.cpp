// ToggleExtended: state events and sounds.
#include "core/ui/controls/ToggleExtended.h"

#include "core/ui/UiSound.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Passes the base toggle's value changes on to this class's own events and sounds. Awake
// subscribes to onValueChanged, Start replays the current value through the same handler, and a
// click arrives through the base class first. Handlers may destroy the toggle, so each step that
// calls out holds a Ref and tests it before going on.
void ToggleExtended::Awake() {
  engine::Toggle::Awake();
  engine::Ref<ToggleExtended> self(this);
  // The listener captures a Ref, not a bare pointer, so a call after the toggle is gone does
  // nothing.
  onValueChanged.AddListener([self](bool value) {
    if (ToggleExtended* t = self.Get()) t->OnValueChanged(value);
  });
}

void ToggleExtended::Start() {
  engine::Toggle::Start();
  OnValueChanged(isOn());
}

void ToggleExtended::OnValueChanged(bool value) {
  engine::Ref<ToggleExtended> self(this);
  if (value) onState.Invoke();
  else offState.Invoke();
  // A handler of onState or offState may have destroyed this object; the sound names and state are
  // its members and must not be read then.
  if (!self) return;
  PlayUiSound(value ? onSfx : offSfx);
  state.Invoke(value);
}

void ToggleExtended::OnPointerClick(engine::PointerEventData& eventData) {
  engine::Ref<ToggleExtended> self(this);
  engine::Toggle::OnPointerClick(eventData);
  if (self) onClick.Invoke();
}

void RegisterToggleExtended(engine::TypeRegistry& r) {
  r.Component<ToggleExtended, engine::Toggle>("ToggleExtended")
      .Field("onState", &ToggleExtended::onState)
      .Field("offState", &ToggleExtended::offState)
      .Field("onClick", &ToggleExtended::onClick)
      .Field("state", &ToggleExtended::state)
      .Field("onSfx", &ToggleExtended::onSfx)
      .Field("offSfx", &ToggleExtended::offSfx)
      .Method("OnValueChanged", &ToggleExtended::OnValueChanged);
}

}  // namespace quibbo
