// LayoutUtility: gathering sizes from the components of an object.
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Finds the sizes an object asks of its layout group, and whether it takes part at all. An enabled
// group on the object answers through CalculateSizes, which can come back here for its children,
// so nested groups are measured from the inside out; otherwise the largest preferred size among
// enabled graphics counts.
LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis) {
  const GameObject& g = rect.gameObject();
  LayoutSizes s;
  if (const auto* group = g.GetComponent<LayoutGroup>(); group && group->enabled()) {
    s = group->CalculateSizes(axis);
  } else {
    for (const auto& c : g.components())
      if (const auto* graphic = c->As<const UiGraphic>(); graphic && graphic->enabled())
        s.preferred = std::max(s.preferred, AxisOf(graphic->preferredSize(), axis));
  }
  if (const auto* e = g.GetComponent<LayoutElement>(); e && e->enabled()) {
    const bool h = axis == Axis::Horizontal;
    const float mn = h ? e->minWidth : e->minHeight, pr = h ? e->preferredWidth : e->preferredHeight,
                fl = h ? e->flexibleWidth : e->flexibleHeight;
    // Zero overrides the content; only negative values leave it alone.
    if (mn >= 0) s.min = mn;
    if (pr >= 0) s.preferred = pr;
    if (fl >= 0) s.flexible = fl;
  }
  // A minimum of 120 over content of 80 raises preferred to 120, so callers can rely on preferred
  // being no less than min.
  s.preferred = std::max(s.preferred, s.min);
  return s;
}

bool TakesPartInLayout(const RectTransform& rect) {
  const GameObject& g = rect.gameObject();
  if (!g.activeInHierarchy()) return false;
  const auto* e = g.GetComponent<LayoutElement>();
  return !(e && e->enabled() && e->ignoreLayout);
}

}  // namespace engine
