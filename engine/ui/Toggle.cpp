// Toggle: value changes, group membership, the check mark.
#include "engine/ui/Toggle.h"

#include "engine/registry/TypeRegistry.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {
// Keeps an on/off value in step with its group, its graphic and its listeners. Clicks and SetIsOn
// go through Set, which stores the value, lets the group switch the others off or refuse the
// change, then fades the graphic and invokes the callback. group_ is the wanted group, while
// joined_ is set only while the toggle is registered there.
constexpr float kGraphicFadeSeconds = 0.1f;
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetGroup(group_.Get());
  ShowGraphic(true);
}

// Clears joined_ but keeps group_, so that OnEnable can join the same group again.
void Toggle::OnDisable() {
  if (ToggleGroup* g = joined_.Get()) g->UnregisterToggle(*this);
  joined_.Reset();
  Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = joined_.Get(); old && old != group) old->UnregisterToggle(*this);
  joined_.Reset();
  group_ = Ref<ToggleGroup>(group);
  // A disabled toggle only records the group; OnEnable calls SetGroup again to register.
  if (!group || !isActiveAndEnabled()) return;
  group->RegisterToggle(*this);
  joined_ = group_;
  if (isOn_ && group->isActiveAndEnabled()) group->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  // Stored before the group is asked, so AnyTogglesOn does not count this toggle when it goes off,
  // and the others see it on when they are switched off in turn.
  isOn_ = value;
  ToggleGroup* g = joined_.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
      isOn_ = true;  // switching the last one off is refused
      g->NotifyToggleOn(*this, sendCallback);
    }
  }
  ShowGraphic(false);
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic(bool instant) {
  if (UiGraphic* g = graphic.Get()) g->CrossFadeAlpha(isOn_ ? 1.f : 0.f, instant ? 0.f : kGraphicFadeSeconds);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void RegisterToggle(TypeRegistry& r) {
  r.Component<Toggle, Selectable>("Toggle")
      .Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("group", &Toggle::group_)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

}  // namespace engine
