// ShapeSelectScreenItem: one tile of the shape picker — the shape's picture and, once the child
// has finished the shape's second stage in this run, its completion mark.
#pragma once

#include <string>

#include "core/ui/widgets/WidgetBase.h"

namespace engine { class Image; }

namespace quibbo {

class ShapeSelectScreen;
struct ShapeData;

class ShapeSelectScreenItem : public WidgetBase {
 public:
  engine::Ref<engine::Image> shapeIcon;
  engine::Ref<engine::GameObject> complete;
  engine::Ref<ShapeSelectScreen> _menuScreen;
  const ShapeData* shapeData = nullptr;  // owned by the picker's data
  int shapeIndex = 0;

  ShapeSelectScreenItem* SetData(const ShapeData& data, int index);
  using WidgetBase::Show;
  void Show(const std::string& tag);
  void SetActive(bool state) override;
  void OnTap();
  void OnInitialized() override;
};

void RegisterShapeSelectScreenItem(engine::TypeRegistry& registry);

}  // namespace quibbo
