// Row and column layout.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/registry/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Places children in a row or column and works out the sizes the group itself asks for. ChildSizes
// feeds both CalculateSizes and LayAlong, so what is asked and what is placed rest on the same
// numbers. SetLayout fixes the list of children, then runs LayAlong for each axis; along the main
// axis that calls CalculateSizes again for the totals. A child whose axis is not controlled counts
// its current size as both minimum and preferred, so its slot never shrinks below it.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
  const bool h = axis == Axis::Horizontal;
  const bool control = h ? childControlWidth : childControlHeight;
  const bool expand = h ? childForceExpandWidth : childForceExpandHeight;
  LayoutSizes s;
  if (control) {
    s = GetLayoutSizes(child, axis);
  } else {
    s.min = s.preferred = AxisOf(child.size(), axis);
  }
  if (expand) s.flexible = std::max(s.flexible, 1.f);
  return s;
}

// Sums the children along the main axis and takes the largest across it. Three children of 50 with
// spacing 5 and padding 10 in total give 10 + 3 * 55 - 5 = 170.
LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(Axis axis) const {
  const float pad = static_cast<float>(PaddingTotal(axis));
  const bool main = IsMainAxis(axis);
  LayoutSizes total{pad, pad, 0};
  const auto& children = LayoutChildren();
  for (const RectTransform* c : children) {
    const LayoutSizes s = ChildSizes(*c, axis);
    if (main) {
      total.min += s.min + spacing;
      total.preferred += s.preferred + spacing;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min + pad);
      total.preferred = std::max(total.preferred, s.preferred + pad);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  if (main && !children.empty()) {
    total.min -= spacing;
    total.preferred -= spacing;
  }
  total.preferred = std::max(total.preferred, total.min);
  return total;
}

void HorizontalOrVerticalLayoutGroup::LayAlong(Axis axis, const std::vector<RectTransform*>& children) const {
  const bool control = axis == Axis::Horizontal ? childControlWidth : childControlHeight;
  const float size = AxisOf(rectTransform().size(), axis);
  const float inner = size - static_cast<float>(PaddingTotal(axis));
  const float align = AlignmentFraction(axis);

  if (!IsMainAxis(axis)) {
    for (RectTransform* c : children) {
      const LayoutSizes s = ChildSizes(*c, axis);
      // The minimum wins over the room there is: with inner 80 and a minimum of 100 the space is
      // 100, and StartOffset spreads the overflow by the alignment.
      const float space = std::max(s.min, std::min(inner, s.flexible > 0 ? size : s.preferred));
      const float start = StartOffset(axis, space);
      if (control) SetChildAlongAxis(*c, axis, start, space);
      else SetChildAlongAxis(*c, axis, start + (space - AxisOf(c->size(), axis)) * align);
    }
    return;
  }

  // The totals include padding and spacing, so they are compared with the full size, not with
  // inner.
  const LayoutSizes total = CalculateSizes(axis);
  float position = static_cast<float>(PaddingStart(axis));
  float perFlexible = 0, minToPreferred = 0;
  const float surplus = size - total.preferred;
  // A surplus of 100 over flexible sizes 1 and 3 gives 25 per unit, so those children grow by 25
  // and 75. With nothing flexible, padding is taken off the total because StartOffset subtracts it
  // itself.
  if (surplus > 0) {
    if (total.flexible == 0) position = StartOffset(axis, total.preferred - static_cast<float>(PaddingTotal(axis)));
    else perFlexible = surplus / total.flexible;
  }
  // Between min and preferred as the room allows: preferred once there is enough.
  if (total.min != total.preferred) minToPreferred = Clamp01((size - total.min) / (total.preferred - total.min));
  for (RectTransform* c : children) {
    const LayoutSizes s = ChildSizes(*c, axis);
    // With totals of 100 and 200 in a size of 150, the fraction is 0.5 and each child lands
    // halfway between its own minimum and preferred size. Below the total minimum it stays 0, so
    // the children run past the end.
    const float slot = Lerp(s.min, s.preferred, minToPreferred) + s.flexible * perFlexible;
    if (control) SetChildAlongAxis(*c, axis, position, slot);
    else SetChildAlongAxis(*c, axis, position + (slot - AxisOf(c->size(), axis)) * align);
    position += slot + spacing;
  }
}

// A field that affects layout has to be added here, or a change to it would not show when two
// passes are compared.
void HorizontalOrVerticalLayoutGroup::AddLayoutInputs(LayoutInputs& out) const {
  LayoutGroup::AddLayoutInputs(out);
  out.Add(spacing);
  out.Add(childControlWidth);
  out.Add(childControlHeight);
  out.Add(childForceExpandWidth);
  out.Add(childForceExpandHeight);
  out.Add(reverseArrangement);
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  // LayAlong reaches LayoutChildren again through CalculateSizes, which refills the shared list in
  // sibling order; the copy keeps the reversed order through both axes.
  laid_ = LayoutChildren();
  if (reverseArrangement) std::reverse(laid_.begin(), laid_.end());
  LayAlong(Axis::Horizontal, laid_);
  LayAlong(Axis::Vertical, laid_);
}

void RegisterHorizontalOrVerticalLayoutGroup(TypeRegistry& r) {
  r.Component<HorizontalOrVerticalLayoutGroup, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
      .Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
  r.Component<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup>("HorizontalLayoutGroup");
  r.Component<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup>("VerticalLayoutGroup");
}

}  // namespace engine
