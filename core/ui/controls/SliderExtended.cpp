// SliderExtended: the value as text, and setting bounds with the value.
#include "core/ui/controls/SliderExtended.h"

#include "core/ui/controls/CompositeFormat.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Turns each value change of the slider into formatted text and offers setters that change the
// bounds and the value together. Awake adds a listener to onValueChanged that leads through
// OnValueChanged and FormatComposite to onValueChangeString. The listener holds a Ref, so a change
// reported after the slider is gone is ignored.
void SliderExtended::Awake() {
  engine::Slider::Awake();
  engine::Ref<SliderExtended> self(this);
  onValueChanged.AddListener([self](float value) {
    if (SliderExtended* s = self.Get()) s->OnValueChanged(value);
  });
}

// The value is passed as not whole, so a 'D' format does not apply: 3 with "{0:D3}" reads "3",
// while "{0:F0}" works.
void SliderExtended::OnValueChanged(float value) { onValueChangeString.Invoke(FormatComposite(format, value, false)); }

void SliderExtended::SetMinMaxValue(float min, float max, float value) {
  SetMinValue(min);
  // The one-argument form comes from the base through the header's using-declaration; the
  // two-argument overloads would otherwise hide it.
  SetMaxValue(max);
  // Set last: going from 0..1 to 0..10, a value of 5 set first would be clamped to 1.
  SetValue(value);
}

void SliderExtended::SetMinMaxValue(int min, int max, int value) {
  // The casts select the float overload; with plain ints this would call itself without end.
  SetMinMaxValue(static_cast<float>(min), static_cast<float>(max), static_cast<float>(value));
}

void SliderExtended::SetMaxValue(float max, float value) {
  engine::Slider::SetMaxValue(max);
  SetValue(value);
}

void SliderExtended::SetMaxValue(int max, int value) { SetMaxValue(static_cast<float>(max), static_cast<float>(value)); }

void RegisterSliderExtended(engine::TypeRegistry& r) {
  r.Component<SliderExtended, engine::Slider>("SliderExtended")
      .Field("onValueChangeString", &SliderExtended::onValueChangeString)
      .Field("format", &SliderExtended::format)
      .Method("OnValueChanged", &SliderExtended::OnValueChanged);
}

}  // namespace quibbo
