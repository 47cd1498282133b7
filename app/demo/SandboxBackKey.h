// SandboxBackKey: shows that the platform's back key (Escape on a desktop) arrives — onBack is
// invoked in the frame it goes down.
#pragma once

#include "engine/object/Component.h"
#include "engine/registry/BoundEvent.h"

namespace engine { class TypeRegistry; }

namespace quibbo::demo {

class SandboxBackKey : public engine::Component {
 public:
  engine::BoundEvent onBack;

  void Update() override;
};

void RegisterSandboxBackKey(engine::TypeRegistry& r);

}  // namespace quibbo::demo
