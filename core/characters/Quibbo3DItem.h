// Quibbo3DItem: a 3D item (a live set-up drawn into a UI image) that shows one monster, picked
// at random among its candidates when the game creates it.
#pragma once

#include <vector>

#include "core/ui/items3d/Camera3DItem.h"

namespace quibbo {

class Quibbo3DItem : public Camera3DItem {
 public:
  std::vector<engine::Ref<engine::GameObject>> monsters;
  engine::Ref<engine::GameObject> current;

  void Awake() override;
  void PickRandom();
};

void RegisterQuibbo3DItem(engine::TypeRegistry& registry);

}  // namespace quibbo
