// Selectable: state evaluation and the colour tint.
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// Turns pointer events and interactability into one selection state and fades the target graphic
// to that state's tint. The pointer handlers only set flags and then evaluate; evaluation compares
// with the state last shown and starts a transition when it differs. Update evaluates too, because
// `interactable` and the groups above can change without any event.
void Selectable::Awake() { ResolveTargetGraphic(); }

// A stale reference is not looked up again, so a target that has gone is not replaced by the
// object's own graphic.
UiGraphic* Selectable::ResolveTargetGraphic() {
  // Looked for again while unset: code may add the graphic after the control.
  if (!targetGraphic && !targetGraphic.IsStale()) targetGraphic = Ref<UiGraphic>(gameObject().GetComponent<UiGraphic>());
  return targetGraphic.Get();
}

void Selectable::OnEnable() { EvaluateAndTransition(true); }

void Selectable::OnDisable() {
  // Disabled components get no pointer events, so a press or hover kept here could miss its end
  // and show again on the next enable.
  pointerDown_ = pointerInside_ = false;
  shownOnce_ = false;
  // White multiplies to no change: the graphic gets its own colour back at once.
  if (UiGraphic* g = ResolveTargetGraphic(); g && transition == Transition::ColorTint) g->CrossFadeColor(Color::White(), 0);
}

void Selectable::Update() { EvaluateAndTransition(); }

bool Selectable::IsInteractable() const { return interactable && ResolveGroups(transform()).interactable; }

Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  // Both flags are needed: a press dragged off the control shows Normal, and Pressed again when
  // the pointer returns.
  if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  const SelectionState s = currentSelectionState();
  // shown_ starts as Normal, so shownOnce_ keeps a first evaluation to Normal from being skipped.
  // An edit to `colors` alone does not pass this test and shows at the next transition.
  if (shownOnce_ && s == shown_ && !instant) return;
  shownOnce_ = true;
  shown_ = s;
  DoStateTransition(s, instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
  if (transition != Transition::ColorTint) return;
  UiGraphic* g = ResolveTargetGraphic();
  if (!g) return;
  Color c = colors.normalColor;
  switch (state) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  // Alpha is multiplied as well: with a multiplier of 2, the default disabledColor (0.78, 0.78,
  // 0.78, 0.5) clamps to opaque white.
  const float m = colors.colorMultiplier;
  g->CrossFadeColor({Clamp01(c.r * m), Clamp01(c.g * m), Clamp01(c.b * m), Clamp01(c.a * m)}, instant ? 0 : colors.fadeDuration);
}

void Selectable::OnPointerDown(PointerEventData&) {
  pointerDown_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  EvaluateAndTransition();
}

void RegisterSelectable(TypeRegistry& r) {
  r.Record<ColorBlock>("ColorBlock")
      .Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
  r.Enum<Selectable::Transition>("Selectable.Transition");
  r.Component<Selectable>("Selectable")
      .Field("interactable", &Selectable::interactable)
      .Field("transition", &Selectable::transition)
      .Field("colors", &Selectable::colors)
      .Field("targetGraphic", &Selectable::targetGraphic)
      .Method("SetInteractable", &Selectable::SetInteractable);
}

}  // namespace engine
