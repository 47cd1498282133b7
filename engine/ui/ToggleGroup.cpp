// ToggleGroup: exclusive toggles.
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Holds the registered toggles in joining order and switches the rest off when one goes on.
// Toggle::Set calls NotifyToggleOn, which calls back into Set on the other members, so loops that
// change values walk a copy of the list instead of toggles_ itself.
std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  CopyMembers(out);
  return out;
}

void ToggleGroup::CopyMembers(std::vector<Toggle*>& out) const {
  out.clear();
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* p = t.Get()) out.push_back(p);
}

// Registering twice is harmless: Toggle::SetGroup registers again without leaving first when it is
// given the group it is already in.
void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::none_of(toggles_.begin(), toggles_.end(), [&toggle](const Ref<Toggle>& t) { return t == &toggle; }))
    toggles_.emplace_back(&toggle);
  // Skipped during a notification because reserve could move the buffer that NotifyToggleOn is
  // walking.
  if (!notifying_) notifyScratch_.reserve(toggles_.size());  // a pick then copies into it freely
}

// Also drops references that have become null, so the list does not keep dead entries.
void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [&toggle](const Ref<Toggle>& t) { return !t || t == &toggle; }),
                 toggles_.end());
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
  // A copy: the callbacks may make toggles join or leave. The copy's room is kept for the next
  // pick; a pick made from inside one of the callbacks copies into its own.
  std::vector<Toggle*> nested;
  std::vector<Toggle*>& members = notifying_ ? nested : notifyScratch_;
  // Only the outermost call may clear notifying_; if a nested one did, a later pick would
  // overwrite the scratch list still being walked.
  const bool outer = !notifying_;
  notifying_ = true;
  CopyMembers(members);
  for (Toggle* t : members) {
    if (t == &toggle) continue;
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  if (outer) notifying_ = false;
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Members())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (const Ref<Toggle>& t : toggles_)
    if (Toggle* p = t.Get(); p && p->isOn()) return p;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff;
  // Without this, Toggle::Set would refuse to switch the last toggle off. The group's own setting
  // is put back after the loop.
  allowSwitchOff = true;
  for (Toggle* t : Members()) {
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = allowed;
}

// Switches the first member on if one is required, then keeps the earliest one that is on: with A
// off and B and C on, only C is switched off.
void ToggleGroup::EnsureValidState() {
  const auto members = Members();
  if (!allowSwitchOff && !AnyTogglesOn() && !members.empty()) members.front()->SetIsOn(true);
  const auto on = ActiveToggles();
  for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

void RegisterToggleGroup(TypeRegistry& r) {
  r.Component<ToggleGroup>("ToggleGroup")
      .Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
      .Method("SetAllowSwitchOff", &ToggleGroup::SetAllowSwitchOff)
      .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

}  // namespace engine
