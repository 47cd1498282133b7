// ButtonModeSelect: the memory game's button for one picture set. Its alpha tween fades the
// highlight of the current set in and out; at most one button is highlighted, because the
// screen hides the old one before it shows the new one. A press is bound in scene data to the
// screen's LoadData with the button's tag.
#pragma once

#include <string>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class AlphaTween;

class ButtonModeSelect : public engine::Behaviour {
 public:
  std::string _tag;  // the set the button stands for, such as "Animal"
  engine::Ref<AlphaTween> alphaTween;
  bool isShown = false;

  void Awake() override;
  void Show();
  void Hide();
};

void RegisterButtonModeSelect(engine::TypeRegistry& registry);

}  // namespace quibbo
