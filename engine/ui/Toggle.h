// Toggle: a Selectable with an on/off value that a click flips. Its `graphic` (a check mark) is
// shown when on and hidden when off; `group` makes it one of an exclusive set (ToggleGroup.h).
//
// Every change of the value invokes onValueChanged with the new value; in a group that does not
// allow switching off, a click on the toggle that is on keeps it on and invokes onValueChanged
// with true again. The value a scene file gives is taken without notifying anyone.
#pragma once

#include "engine/registry/BoundEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Ref<UiGraphic> graphic;
  BoundEventT<bool> onValueChanged;

  void OnEnable() override;
  void OnDisable() override;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* group() const { return group_.Get(); }
  // Leaves the old group and joins `group` (null: none); joining while on switches the group's
  // other toggles off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  friend void RegisterToggle(TypeRegistry& r);
  void Set(bool value, bool sendCallback);
  void ShowGraphic(bool instant);
  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<ToggleGroup> joined_;  // the group this toggle is registered with
};

void RegisterToggle(TypeRegistry& r);

}  // namespace engine
