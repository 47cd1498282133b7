// LayoutGroup: the base of components that size and place the children of their object —
// padding inside the rectangle, where the block of children sits (childAlignment), and the
// sizes the group itself asks of its own parent.
//
// Groups are laid out once per frame before pointer routing and again before drawing (see
// UiFrame.h); SetLayoutNow() lays one out at once, for code that reads child positions in the
// same frame it changed them. Children placed by a group are anchored to its upper-left corner
// on each axis the group controls.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class RectTransform;
class TypeRegistry;

class LayoutGroup : public Behaviour {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The group's own sizes along `axis`, padding included.
  virtual LayoutSizes CalculateSizes(Axis axis) const = 0;
  // Sizes and places the children, horizontal axis first.
  virtual void SetLayout() = 0;
  void SetLayoutNow() { SetLayout(); }
  // Every field the group's layout reads, for telling whether the last pass still holds.
  virtual void AddLayoutInputs(LayoutInputs& out) const;

  void SetPaddingLeft(int v) { padding.left = v; }
  void SetPaddingRight(int v) { padding.right = v; }
  void SetPaddingTop(int v) { padding.top = v; }
  void SetPaddingBottom(int v) { padding.bottom = v; }

 protected:
  RectTransform& rectTransform() const;
  // The children the group places, in sibling order.
  // Refilled at each call (its memory kept, so a steady frame's layout allocates nothing): copy
  // it, into laid_ say, before calling anything that may ask again.
  const std::vector<RectTransform*>& LayoutChildren() const;
  std::vector<RectTransform*> laid_;  // the children SetLayout places
  // Where a block of `required` units starts along `axis`, measured from the left or top edge.
  float StartOffset(Axis axis, float required) const;
  // 0..1 along the axis (left to right, top to bottom).
  float AlignmentFraction(Axis axis) const;
  int PaddingStart(Axis axis) const { return axis == Axis::Horizontal ? padding.left : padding.top; }
  int PaddingTotal(Axis axis) const { return axis == Axis::Horizontal ? padding.horizontal() : padding.vertical(); }
  // Places `child` `position` units from the left or top edge; with a size, sizes it too.
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float position);
  static void SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size);

 private:
  mutable std::vector<RectTransform*> children_;
};

void RegisterLayoutGroup(TypeRegistry& r);

}  // namespace engine
