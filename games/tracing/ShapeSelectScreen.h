// ShapeSelectScreen: the shape picker — a screen of tiles, one for every letter, number and
// shape of the tracing data, made once at creation. Open(tag) shows the tiles of one group; a
// tap on a tile calls every `onTap` subscriber with the tile's group and its index in the group
// (the main menu starts the tracing game for the group, the tracing game loads the shape).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/screens/MenuScreen.h"
#include "data/SerializedShapesData.h"

namespace engine { class RectTransform; }

namespace quibbo {

class ShapeSelectScreenItem;

class ShapeSelectScreen : public MenuScreen {
 public:
  using TapCallback = std::function<void(const std::string& tag, int index)>;

  std::vector<TapCallback> onTap;  // subscribers live in the picker's scene
  std::shared_ptr<SerializedShapesData> data;
  engine::Ref<ShapeSelectScreenItem> shapeSelectScreenItem;  // the tile template
  engine::Ref<engine::RectTransform> widgetsParent;
  std::vector<engine::Ref<ShapeSelectScreenItem>> widgets;
  std::string currentTag;
  std::map<std::string, std::vector<const ShapeData*>> shapesByTags;  // into `data`, asset order

  void Awake() override;
  using MenuScreen::Open;
  void Open(const std::string& tag);
  // Called by a tile.
  void Tapped(const std::string& tag, int index);
};

void RegisterShapeSelectScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
