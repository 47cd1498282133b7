// Quibbo3DItem: the random pick among the monsters.
#include "core/characters/Quibbo3DItem.h"

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Keeps one monster of the list switched on: creation makes the first pick once the base is set
// up, and each later PickRandom swaps the one held in `current`.
void Quibbo3DItem::Awake() {
  Camera3DItem::Awake();
  PickRandom();
}

void Quibbo3DItem::PickRandom() {
  // Off before the draw: the same monster may come up again and must end switched on.
  if (engine::GameObject* shown = current.Get()) shown->SetActive(false);
  if (monsters.empty()) return;
  current = monsters[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(monsters.size())))];
  if (engine::GameObject* shown = current.Get()) shown->SetActive(true);
}

void RegisterQuibbo3DItem(engine::TypeRegistry& r) {
  r.Component<Quibbo3DItem, Camera3DItem>("Quibbo3DItem")
      .Field("monsters", &Quibbo3DItem::monsters)
      .Field("current", &Quibbo3DItem::current)
      .Method("PickRandom", &Quibbo3DItem::PickRandom);
}

}  // namespace quibbo
