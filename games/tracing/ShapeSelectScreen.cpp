// ShapeSelectScreen: the tiles, the group shown and the tap chain.
#include "games/tracing/ShapeSelectScreen.h"

#include "core/ui/screens/MenuController.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "games/tracing/ShapeSelectScreenItem.h"

namespace quibbo {

// Makes one tile per shape at creation, then shows the tiles by group and passes their taps on.
// Awake files each shape under its tag and gives its tile the place it has in that group, so the
// tag and index a tap reports lead back to the same entry of shapesByTags. Open only switches
// tiles that already exist.
void ShapeSelectScreen::Awake() {
  MenuScreen::Awake();
  widgets.clear();
  shapesByTags.clear();
  const ShapeSelectScreenItem* tile = shapeSelectScreenItem.Get();
  if (!data || !tile) return;
  engine::Transform* parent = widgetsParent.Get() ? static_cast<engine::Transform*>(widgetsParent.Get()) : &transform();
  for (const ShapeData& shape : data->shapesData) {
    std::vector<const ShapeData*>& group = shapesByTags[shape.tag];
    // The map and the tiles keep pointers into data->shapesData, so that vector must not grow or
    // be replaced while they are in use.
    group.push_back(&shape);
    ShapeSelectScreenItem* copy = world().Instantiate(*tile, parent);
    if (!copy) continue;
    // The shape was pushed just above, so the size minus one is its own place: the third shape of
    // a tag gets index 2.
    copy->SetData(shape, static_cast<int>(group.size()) - 1);
    widgets.emplace_back(copy);
  }
}

void ShapeSelectScreen::Open(const std::string& tag) {
  currentTag = tag;
  for (const auto& w : widgets)
    if (ShapeSelectScreenItem* tile = w.Get()) tile->Show(tag);
  // Switching groups while the picker shows must not stack it a second time.
  MenuController* controller = menuController.Get();
  if (controller && controller->currentScreen.Get() != this) controller->OpenScreen(this);
}

void ShapeSelectScreen::Tapped(const std::string& tag, int index) {
  const std::vector<TapCallback> round = onTap;  // a subscriber may subscribe another
  for (const TapCallback& callback : round) callback(tag, index);
}

void RegisterShapeSelectScreen(engine::TypeRegistry& r) {
  r.Component<ShapeSelectScreen, MenuScreen>("ShapeSelectScreen")
      .Field("data", &ShapeSelectScreen::data)
      .Field("shapeSelectScreenItem", &ShapeSelectScreen::shapeSelectScreenItem)
      .Field("widgetsParent", &ShapeSelectScreen::widgetsParent)
      .Method("Open", static_cast<void (ShapeSelectScreen::*)(const std::string&)>(&ShapeSelectScreen::Open));
}

}  // namespace quibbo
