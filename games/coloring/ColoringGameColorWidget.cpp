// A palette button: its colour, and what switching it on or off does.
#include "games/coloring/ColoringGameColorWidget.h"

#include "core/tween/ScaleTween.h"
#include "core/ui/controls/ToggleExtended.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "games/coloring/ColoringGameScreen.h"

namespace quibbo {

void ColoringGameColorWidget::OnInitialized() {
  WidgetBase::OnInitialized();
  toggle = gameObject().GetComponent<ToggleExtended>();
  toggleGroup = gameObject().GetComponentInParent<engine::ToggleGroup>(true);
  if (toggle && toggleGroup) toggle->SetGroup(toggleGroup.Get());
  // Null when the owning screen is of another type; the button then still grows and shrinks but
  // picks no colour.
  _screen = dynamic_cast<ColoringGameScreen*>(menuScreen.Get());
}

// Must come before the button is switched on, since OnToggleState hands the stored colour to the
// screen. The colour is kept even when there is no swatch to tint.
void ColoringGameColorWidget::SetData(engine::Color value) {
  color = value;
  if (image) image->SetColor(value);
}

void ColoringGameColorWidget::OnToggleState(bool) {
  if (!toggle) return;
  ScaleTween* scale = scaleTween.Get();
  if (toggle->isOn()) {
    // Comparing with the tween's end scale keeps a repeated notice from replaying the growth of a
    // button that is already large; the branch below does the same for the small size.
    if (scale && transform().localScale() != scale->to) scale->PlayForward(true);
    if (ColoringGameScreen* screen = _screen.Get()) {
      screen->selectedColor = color;
      screen->ResetNoInputTimer();
    }
  } else if (scale && transform().localScale() != scale->from) {
    scale->PlayBackward(true);
  }
}

void RegisterColoringGameColorWidget(engine::TypeRegistry& r) {
  r.Component<ColoringGameColorWidget, WidgetBase>("ColoringGameColorWidget")
      .Field("image", &ColoringGameColorWidget::image)
      .Method("OnToggleState", &ColoringGameColorWidget::OnToggleState);
}

}  // namespace quibbo
