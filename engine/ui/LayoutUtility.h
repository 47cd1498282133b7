// LayoutUtility: the minimum, preferred and flexible size of a UI object along one axis, as a
// layout group or size fitter sees it.
//
//   source      min                      preferred                      flexible
//   group       from its children        from its children              0
//   graphic     0                        its content (sprite, text)     0
//   nothing     0                        0                              0
//   element     overrides each value it sets (≥ 0)
// Preferred is never below min.
#pragma once

#include "engine/ui/Rect.h"

namespace engine {

class RectTransform;

struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis);
// Whether a layout group places this object (active, and no LayoutElement.ignoreLayout).
bool TakesPartInLayout(const RectTransform& rect);

}  // namespace engine
