// LayoutElement: sizes an object asks of the layout group it sits in, overriding what its
// content would ask. A negative value leaves that size to the content.
#pragma once

#include "engine/object/Component.h"

namespace engine {

class TypeRegistry;

class LayoutElement : public Behaviour {
 public:
  bool ignoreLayout = false;  // the group leaves this object where it is
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;  // shares of the space left over
};

void RegisterLayoutElement(TypeRegistry& r);

}  // namespace engine
