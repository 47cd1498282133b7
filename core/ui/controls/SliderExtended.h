// SliderExtended: a slider that also reports its value as text, through `format` ("{0}").
#pragma once

#include <string>

#include "engine/registry/BoundEvent.h"
#include "engine/ui/Slider.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class SliderExtended : public engine::Slider {
 public:
  engine::BoundEventT<std::string> onValueChangeString;
  std::string format = "{0}";

  void Awake() override;

  void OnValueChanged(float value);
  // The bounds first, then the value (which the slider clamps into them).
  void SetMinMaxValue(float min, float max, float value);
  void SetMinMaxValue(int min, int max, int value);
  using engine::Slider::SetMaxValue;
  void SetMaxValue(float max, float value);
  void SetMaxValue(int max, int value);
};

void RegisterSliderExtended(engine::TypeRegistry& registry);

}  // namespace quibbo
