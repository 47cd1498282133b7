// LayoutGroup: shared arithmetic of the layout groups.
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Gives the layout groups their common steps: choosing the children to place, turning
// childAlignment and padding into a start position, and setting a child's inset and size.
// Positions count from the left or top edge, so vertical ones grow downwards.
RectTransform& LayoutGroup::rectTransform() const { return EnsureRectTransform(gameObject()); }

// Inactive children, those told to ignore layout and those without a RectTransform are left out.
// The returned reference is to a shared list that the next call overwrites.
const std::vector<RectTransform*>& LayoutGroup::LayoutChildren() const {
  children_.clear();
  for (Transform* c : transform().children())
    if (auto* rt = c->As<RectTransform>(); rt && TakesPartInLayout(*rt)) children_.push_back(rt);
  return children_;
}

void LayoutGroup::AddLayoutInputs(LayoutInputs& out) const {
  out.Add(padding.left);
  out.Add(padding.right);
  out.Add(padding.top);
  out.Add(padding.bottom);
  out.Add(childAlignment);
}

float LayoutGroup::AlignmentFraction(Axis axis) const {
  return axis == Axis::Horizontal ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

// In a size of 200 with padding 10 on each side, a centred block of 100 leaves a surplus of 80 and
// starts at 10 + 40 = 50. A block too large makes the surplus negative, so centring lets it
// overflow both ends.
float LayoutGroup::StartOffset(Axis axis, float required) const {
  const float available = AxisOf(rectTransform().size(), axis);
  const float surplus = available - required - static_cast<float>(PaddingTotal(axis));
  return static_cast<float>(PaddingStart(axis)) + surplus * AlignmentFraction(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position) {
  SetChildAlongAxis(child, axis, position, AxisOf(child.size(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, Axis axis, float position, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == Axis::Horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top,
                                      position, size);
}

void RegisterLayoutGroup(TypeRegistry& r) {
  r.Record<RectOffset>("RectOffset")
      .Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
  r.Component<LayoutGroup>("LayoutGroup")
      .Field("padding", &LayoutGroup::padding)
      .Field("childAlignment", &LayoutGroup::childAlignment)
      .Method("SetPaddingLeft", &LayoutGroup::SetPaddingLeft)
      .Method("SetPaddingRight", &LayoutGroup::SetPaddingRight)
      .Method("SetPaddingTop", &LayoutGroup::SetPaddingTop)
      .Method("SetPaddingBottom", &LayoutGroup::SetPaddingBottom);
}

}  // namespace engine
