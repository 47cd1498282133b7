// Sprite lists.
#include "core/vfx/SpriteCollection.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Registers the sprite list as a record, so its field is reachable by name.
void RegisterSpriteCollection(engine::TypeRegistry& r) {
  r.Record<SpriteCollection>("SpriteCollection").Field("list", &SpriteCollection::list);
}

}  // namespace quibbo
