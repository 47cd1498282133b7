// The UI module's registrations, bases before derived types (the renderer's Graphic, the base
// of every canvas graphic, is registered with the rendering module, before these).
#include "engine/ui/UiTypes.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& r) {
  RegisterRectTransform(r);
  RegisterCanvas(r);
  RegisterCanvasScaler(r);
  RegisterCanvasGroup(r);
  RegisterEventSystem(r);
  RegisterUiGraphic(r);  // on the renderer's Graphic, registered before us
  RegisterImage(r);
  RegisterRawImage(r);
  RegisterText(r);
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
