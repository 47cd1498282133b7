// The UI module's registrations, bases before derived types.
#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& r) {
  RegisterRectTransform(r);
  RegisterCanvas(r);
  RegisterCanvasScaler(r);
  RegisterCanvasGroup(r);
  RegisterEventSystem(r);
  RegisterGraphic(r);
  RegisterSelectable(r);
  RegisterButton(r);
  RegisterToggleGroup(r);
  RegisterToggle(r);
  RegisterSlider(r);
  RegisterEventTrigger(r);
  RegisterLayoutElement(r);
  RegisterLayoutGroup(r);
  RegisterHorizontalOrVerticalLayoutGroup(r);
  RegisterGridLayoutGroup(r);
  RegisterContentSizeFitter(r);
}

}  // namespace engine
