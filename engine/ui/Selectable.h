// Selectable: the base of UI controls. It knows whether the control may be used and shows its
// state by tinting its target graphic.
//
// | state        | when                                                         | tint             |
// |--------------|--------------------------------------------------------------|------------------|
// | Disabled     | not interactable, or below a group that is not interactable  | disabledColor    |
// | Pressed      | a pointer went down on it and is still over it               | pressedColor     |
// | Highlighted  | a pointer is over it (the mouse hovering; a finger only while | highlightedColor |
// |              | pressing)                                                    |                  |
// | Normal       | otherwise                                                    | normalColor      |
//
// The state is looked at every frame, so a group switched off mid-press shows at once. Tints
// fade over colors.fadeDuration seconds of real time and multiply the graphic's own colour.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/object/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class UiGraphic;
class TypeRegistry;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;  // seconds
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None, ColorTint };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<UiGraphic> targetGraphic;  // the graphic on the same object when not set

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Interactable itself and under groups that all are.
  bool IsInteractable() const;
  void SetInteractable(bool value) { interactable = value; }
  SelectionState currentSelectionState() const;
  bool isPointerDown() const { return pointerDown_; }
  bool isPointerInside() const { return pointerInside_; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;

 protected:
  virtual void DoStateTransition(SelectionState state, bool instant);
  // Shows the current state now if it changed (or always, with `instant`).
  void EvaluateAndTransition(bool instant = false);
  UiGraphic* ResolveTargetGraphic();

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  bool shownOnce_ = false;
  SelectionState shown_ = SelectionState::Normal;
};

void RegisterSelectable(TypeRegistry& r);

}  // namespace engine

template <>
struct engine::EnumNames<engine::Selectable::Transition> {
  static constexpr std::pair<const char*, engine::Selectable::Transition> values[] = {
      {"None", engine::Selectable::Transition::None}, {"ColorTint", engine::Selectable::Transition::ColorTint}};
};
