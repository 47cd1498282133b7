// The interchangeable sprite parts of a Quibbo character. Each part (body, eyes, horns, ...) is
// one sprite object with a list of variants; variant i of every part belongs to look i, so
// assigning one index to all parts changes the character's whole look at once.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/object/Ref.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

struct QuibboPartSpriteCollection {
  std::vector<std::shared_ptr<engine::Sprite>> list;
};

struct QuibboPart {
  engine::Ref<engine::SpriteRenderer> part;
  QuibboPartSpriteCollection sprites;

  // Shows variant `index`; nothing for an index the part has no variant for.
  void SetIndex(int index);
};

struct QuibboPartsCollection {
  std::vector<QuibboPart> list;

  void AssignIndex(int index);
  // How many looks there are: the first part's variants (0 without parts).
  int VariantCount() const;
};

void RegisterQuibboParts(engine::TypeRegistry& registry);

}  // namespace quibbo
