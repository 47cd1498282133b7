// The mode button's highlight.
#include "games/memory/ButtonModeSelect.h"

#include "core/tween/AlphaTween.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

void ButtonModeSelect::Awake() {
  alphaTween = gameObject().GetComponent<AlphaTween>();
  // The screen may show a button before the button's own object has had a frame.
  if (alphaTween) alphaTween->Initialize();
}

void ButtonModeSelect::Show() {
  if (isShown) return;
  isShown = true;
  if (alphaTween) alphaTween->PlayForward(true);
}

void ButtonModeSelect::Hide() {
  if (!isShown) return;
  isShown = false;
  if (alphaTween) alphaTween->PlayBackward(true);
}

void RegisterButtonModeSelect(engine::TypeRegistry& r) {
  r.Component<ButtonModeSelect>("ButtonModeSelect")
      .Field("_tag", &ButtonModeSelect::_tag)
      .Method("Show", &ButtonModeSelect::Show)
      .Method("Hide", &ButtonModeSelect::Hide);
}

}  // namespace quibbo
