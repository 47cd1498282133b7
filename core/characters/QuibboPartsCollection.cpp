// Assigning looks to a character's parts.
#include "core/characters/QuibboPartsCollection.h"

#include "engine/registry/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace quibbo {

// Changes a character's look by giving one variant index to all its parts, each of which swaps its
// renderer's sprite. A part without a renderer or without that variant keeps the sprite it has.
void QuibboPart::SetIndex(int index) {
  engine::SpriteRenderer* renderer = part.Get();
  if (!renderer || index < 0 || index >= static_cast<int>(sprites.list.size())) return;
  renderer->sprite = sprites.list[static_cast<std::size_t>(index)];
}

void QuibboPartsCollection::AssignIndex(int index) {
  for (QuibboPart& p : list) p.SetIndex(index);
}

// Only the first part is counted. If it has 5 variants and another part 3, index 4 changes the
// first and leaves the other as it was.
int QuibboPartsCollection::VariantCount() const {
  return list.empty() ? 0 : static_cast<int>(list.front().sprites.list.size());
}

void RegisterQuibboParts(engine::TypeRegistry& r) {
  r.Record<QuibboPartSpriteCollection>("QuibboPartSpriteCollection").Field("list", &QuibboPartSpriteCollection::list);
  r.Record<QuibboPart>("QuibboPart").Field("part", &QuibboPart::part).Field("sprites", &QuibboPart::sprites);
  r.Record<QuibboPartsCollection>("QuibboPartsCollection").Field("list", &QuibboPartsCollection::list);
}

}  // namespace quibbo
