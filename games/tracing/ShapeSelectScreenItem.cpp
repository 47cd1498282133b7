// ShapeSelectScreenItem: picture, completion mark and tap.
#include "games/tracing/ShapeSelectScreenItem.h"

#include "app/shell/ShapeProgress.h"
#include "data/ShapeData.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "games/tracing/ShapeSelectScreen.h"

namespace quibbo {

// Fills one picker tile and reports its taps. SetData stores the shape and its index, Show
// compares the shape's tag with the requested one, and SetActive switches the tile and refreshes
// its mark. OnTap goes to the picker found here; the cast leaves that reference empty for a screen
// of another type, and taps then do nothing.
void ShapeSelectScreenItem::OnInitialized() {
  WidgetBase::OnInitialized();
  _menuScreen = engine::Ref<ShapeSelectScreen>(dynamic_cast<ShapeSelectScreen*>(menuScreen.Get()));
}

ShapeSelectScreenItem* ShapeSelectScreenItem::SetData(const ShapeData& data, int index) {
  shapeData = &data;
  shapeIndex = index;
  if (engine::Image* icon = shapeIcon.Get()) {
    // A shape without an icon of its own is shown by its background image.
    icon->SetSprite(data.icon ? data.icon : data.bgImage);
    icon->rectTransform().SetAnchoredPosition(data.iconOffset);
    icon->rectTransform().SetSize(data.iconSize);
  }
  return this;
}

void ShapeSelectScreenItem::Show(const std::string& tag) {
  SetActive(shapeData && tag == shapeData->tag);
  if (engine::Image* icon = shapeIcon.Get()) icon->SetColor(engine::Color::White());
}

void ShapeSelectScreenItem::SetActive(bool state) {
  WidgetBase::SetActive(state);
  // Progress is read on each call, so opening a group again picks up what was finished since.
  if (engine::GameObject* mark = complete.Get())
    mark->SetActive(shapeData && ShapeProgress::GetShapePPState(shapeData->shapeName));
}

void ShapeSelectScreenItem::OnTap() {
  ShapeSelectScreen* picker = _menuScreen.Get();
  if (picker && shapeData && !picker->onTap.empty()) picker->Tapped(shapeData->tag, shapeIndex);
}

void RegisterShapeSelectScreenItem(engine::TypeRegistry& r) {
  r.Component<ShapeSelectScreenItem, WidgetBase>("ShapeSelectScreenItem")
      .Field("shapeIcon", &ShapeSelectScreenItem::shapeIcon)
      .Field("complete", &ShapeSelectScreenItem::complete)
      .Field("shapeIndex", &ShapeSelectScreenItem::shapeIndex)
      .Method("OnTap", &ShapeSelectScreenItem::OnTap);
}

}  // namespace quibbo
