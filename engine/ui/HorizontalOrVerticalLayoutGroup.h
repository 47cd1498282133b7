// HorizontalLayoutGroup and VerticalLayoutGroup: children in one row (left to right) or one
// column (top to bottom), `spacing` apart.
//
// Along the row: with childControl on, each child gets its preferred size, shrunk towards its
// minimum when space is short, and the space left over is shared by flexible size (a child
// counts as flexible 1 under childForceExpand); with nothing flexible the block sits where
// childAlignment says. With childControl off the children keep their size and only their slots
// follow those rules. Across the row a controlled child gets its preferred size, or the whole
// inner size when flexible or force-expanded; an uncontrolled one keeps its size; both are
// aligned by childAlignment.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false, childControlHeight = false;
  bool childForceExpandWidth = false, childForceExpandHeight = false;
  bool reverseArrangement = false;

  LayoutSizes CalculateSizes(Axis axis) const override;
  void SetLayout() override;
  void AddLayoutInputs(LayoutInputs& out) const override;

 protected:
  virtual bool isVertical() const = 0;

 private:
  bool IsMainAxis(Axis axis) const { return (axis == Axis::Vertical) == isVertical(); }
  LayoutSizes ChildSizes(const RectTransform& child, Axis axis) const;
  void LayAlong(Axis axis, const std::vector<RectTransform*>& children) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 protected:
  bool isVertical() const override { return false; }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 protected:
  bool isVertical() const override { return true; }
};

void RegisterHorizontalOrVerticalLayoutGroup(TypeRegistry& r);

}  // namespace engine
