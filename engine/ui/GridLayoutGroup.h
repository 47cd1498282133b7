// GridLayoutGroup: children in cells of one size, filled row by row (or column by column) from a
// start corner. The number of columns is fixed, the number of rows is fixed, or (flexible) as
// many columns fit the width. The block of used cells sits where childAlignment says.
#pragma once

#include "engine/base/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class StartAxis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  Corner startCorner = Corner::UpperLeft;
  StartAxis startAxis = StartAxis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  LayoutSizes CalculateSizes(Axis axis) const override;
  void SetLayout() override;
  void AddLayoutInputs(LayoutInputs& out) const override;

 private:
  // Cells that fit along an axis of the current rectangle (at least 1).
  int FittingCells(Axis axis) const;
};

void RegisterGridLayoutGroup(TypeRegistry& r);

}  // namespace engine

template <>
struct engine::EnumNames<engine::GridLayoutGroup::Corner> {
  static constexpr std::pair<const char*, engine::GridLayoutGroup::Corner> values[] = {
      {"UpperLeft", engine::GridLayoutGroup::Corner::UpperLeft},
      {"UpperRight", engine::GridLayoutGroup::Corner::UpperRight},
      {"LowerLeft", engine::GridLayoutGroup::Corner::LowerLeft},
      {"LowerRight", engine::GridLayoutGroup::Corner::LowerRight}};
};
template <>
struct engine::EnumNames<engine::GridLayoutGroup::StartAxis> {
  static constexpr std::pair<const char*, engine::GridLayoutGroup::StartAxis> values[] = {
      {"Horizontal", engine::GridLayoutGroup::StartAxis::Horizontal},
      {"Vertical", engine::GridLayoutGroup::StartAxis::Vertical}};
};
template <>
struct engine::EnumNames<engine::GridLayoutGroup::Constraint> {
  static constexpr std::pair<const char*, engine::GridLayoutGroup::Constraint> values[] = {
      {"Flexible", engine::GridLayoutGroup::Constraint::Flexible},
      {"FixedColumnCount", engine::GridLayoutGroup::Constraint::FixedColumnCount},
      {"FixedRowCount", engine::GridLayoutGroup::Constraint::FixedRowCount}};
};
