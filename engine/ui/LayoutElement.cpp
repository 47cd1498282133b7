// LayoutElement: registration.
#include "engine/ui/LayoutElement.h"

#include "engine/registry/TypeRegistry.h"

namespace engine {

// Registers the ignoreLayout flag and the six sizes under their member names; the sizes start at
// -1, which GetLayoutSizes takes as not set, so zero is a real request.
void RegisterLayoutElement(TypeRegistry& r) {
  r.Component<LayoutElement>("LayoutElement")
      .Field("ignoreLayout", &LayoutElement::ignoreLayout)
      .Field("minWidth", &LayoutElement::minWidth)
      .Field("minHeight", &LayoutElement::minHeight)
      .Field("preferredWidth", &LayoutElement::preferredWidth)
      .Field("preferredHeight", &LayoutElement::preferredHeight)
      .Field("flexibleWidth", &LayoutElement::flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

}  // namespace engine
