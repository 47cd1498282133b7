// ToggleExtended: a toggle that reports its state through bound events and plays a sound for
// each state. Its initial state is reported once before the first frame, with sound.
//
// OnValueChanged(value), in order: onState (true) or offState (false); the sound onSfx / offSfx;
// state(value). A click: the toggle's own handling (which flips the value and so reports it),
// then onClick.
#pragma once

#include <string>

#include "engine/registry/BoundEvent.h"
#include "engine/ui/Toggle.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class ToggleExtended : public engine::Toggle {
 public:
  engine::BoundEvent onState;
  engine::BoundEvent offState;
  engine::BoundEvent onClick;
  engine::BoundEventT<bool> state;
  std::string onSfx = "toggle_on";
  std::string offSfx = "toggle_off";

  void Awake() override;
  void Start() override;

  void OnValueChanged(bool value);
  void OnPointerClick(engine::PointerEventData& eventData) override;
};

void RegisterToggleExtended(engine::TypeRegistry& registry);

}  // namespace quibbo
