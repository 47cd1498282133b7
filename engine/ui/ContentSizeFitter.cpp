// ContentSizeFitter: applying the fit.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Resizes the object's own rectangle, on each axis whose fit is not Unconstrained, to the minimum
// or preferred size that GetLayoutSizes reports. Width is settled before height, so a height that
// depends on width, as a wrapping grid's does, is measured against the new width.
void ContentSizeFitter::SetLayout() {
  RectTransform& rt = EnsureRectTransform(gameObject());
  const FitMode modes[2] = {horizontalFit, verticalFit};
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    const FitMode mode = modes[static_cast<int>(axis)];
    if (mode == FitMode::Unconstrained) continue;
    const LayoutSizes s = GetLayoutSizes(rt, axis);
    const float want = mode == FitMode::MinSize ? s.min : s.preferred;
    // An axis already at the wanted size is not written again.
    if (AxisOf(rt.size(), axis) != want) rt.SetSizeWithCurrentAnchors(axis, want);
  }
}

void RegisterContentSizeFitter(TypeRegistry& r) {
  r.Enum<ContentSizeFitter::FitMode>("ContentSizeFitter.FitMode");
  r.Component<ContentSizeFitter>("ContentSizeFitter")
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine
