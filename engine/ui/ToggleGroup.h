// ToggleGroup: makes the toggles that name it exclusive — switching one on switches the others
// off. Without allowSwitchOff one of them is always on: the group switches its first toggle on
// at start when none is, and a click on the toggle that is on leaves it on.
#pragma once

#include <vector>

#include "engine/object/Component.h"

namespace engine {

class Toggle;
class TypeRegistry;

class ToggleGroup : public Behaviour {
 public:
  bool allowSwitchOff = false;

  void Start() override { EnsureValidState(); }

  // Switches every other toggle of the group off, notifying them when asked.
  void NotifyToggleOn(Toggle& toggle, bool sendCallback = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  bool AnyTogglesOn() const;
  // The toggles that are on, in the order they joined.
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // One toggle on (unless switching off is allowed), and never more than one.
  void EnsureValidState();
  void SetAllowSwitchOff(bool v) { allowSwitchOff = v; }

 private:
  std::vector<Toggle*> Members() const;
  void CopyMembers(std::vector<Toggle*>& out) const;
  std::vector<Ref<Toggle>> toggles_;
  std::vector<Toggle*> notifyScratch_;
  bool notifying_ = false;
};

void RegisterToggleGroup(TypeRegistry& r);

}  // namespace engine
