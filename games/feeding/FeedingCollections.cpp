// The feeding screen's lists, registered as records.
#include "games/feeding/FeedingCollections.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "games/feeding/FruitController.h"
#include "games/feeding/KidController.h"
#include "games/feeding/MatchingAppMonsterController.h"

namespace quibbo {

// Registers each list holder as a record with one field, `list`. The registered names are string
// literals, apart from the C++ names, so renaming a struct or its member in code alone leaves the
// registered name as it was.
void RegisterFeedingCollections(engine::TypeRegistry& r) {
  r.Record<KidsCollection>("KidsCollection").Field("list", &KidsCollection::list);
  r.Record<FruitsCollection>("FruitsCollection").Field("list", &FruitsCollection::list);
  r.Record<MonstersCollection>("MonstersCollection").Field("list", &MonstersCollection::list);
  r.Record<PivotPointsCollection>("PivotPointsCollection").Field("list", &PivotPointsCollection::list);
}

}  // namespace quibbo
