// ColoringGameColorWidget: one palette button of the colouring game. Its toggle shares the
// palette's toggle group, so switching one on switches the others off; the button that is on
// grows and makes its colour the screen's selected colour, the others return to normal size.
#pragma once

#include "core/ui/widgets/WidgetBase.h"
#include "engine/base/Math.h"

namespace engine {
class Image;
class ToggleGroup;
}  // namespace engine

namespace quibbo {

class ColoringGameScreen;
class ToggleExtended;

class ColoringGameColorWidget : public WidgetBase {
 public:
  engine::Ref<engine::Image> image;  // the swatch
  engine::Ref<engine::ToggleGroup> toggleGroup;
  engine::Ref<ColoringGameScreen> _screen;
  engine::Color color{1, 1, 1, 1};
  engine::Ref<ToggleExtended> toggle;

  void OnInitialized() override;
  void SetData(engine::Color value);
  // Bound to the toggle's change notice; reads the toggle's own state, not the argument.
  void OnToggleState(bool state);
};

void RegisterColoringGameColorWidget(engine::TypeRegistry& registry);

}  // namespace quibbo
