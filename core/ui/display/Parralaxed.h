// Parralaxed: follows a target at a fraction of its movement, for layers of parallax scenery:
// every frame the local position becomes offset + value × the target's world position.
#pragma once

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class Parralaxed : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  engine::Vec3 offset{};
  float value = 0.6f;

  void Update() override;
};

void RegisterParralaxed(engine::TypeRegistry& registry);

}  // namespace quibbo
