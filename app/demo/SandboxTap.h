// SandboxTap: scenery that answers a tap — a press on the object's collider invokes onTap.
#pragma once

#include "engine/object/Component.h"
#include "engine/physics/PointerPress.h"
#include "engine/registry/BoundEvent.h"

namespace engine { class TypeRegistry; }

namespace quibbo::demo {

class SandboxTap : public engine::Component, public engine::PointerPressReceiver {
 public:
  engine::BoundEvent onTap;

  void OnPointerPress(const engine::PointerPress&) override { onTap.Invoke(); }
};

void RegisterSandboxTap(engine::TypeRegistry& r);

}  // namespace quibbo::demo
