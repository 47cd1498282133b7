// SpriteCollection: a list of sprites to choose from (the looks of a character effect).
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

struct SpriteCollection {
  std::vector<std::shared_ptr<engine::Sprite>> list;
};

void RegisterSpriteCollection(engine::TypeRegistry& registry);

}  // namespace quibbo
