// The feeding screen's authored lists: templates of kids, foods and monsters, and the places
// they stand at (scene objects whose world positions are the places).
#pragma once

#include <vector>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class FruitController;
class KidController;
class MatchingAppMonsterController;

struct KidsCollection {
  std::vector<engine::Ref<KidController>> list;
};
struct FruitsCollection {
  std::vector<engine::Ref<FruitController>> list;
};
struct MonstersCollection {
  std::vector<engine::Ref<MatchingAppMonsterController>> list;
};
struct PivotPointsCollection {
  std::vector<engine::Ref<engine::GameObject>> list;
};

void RegisterFeedingCollections(engine::TypeRegistry& registry);

}  // namespace quibbo
