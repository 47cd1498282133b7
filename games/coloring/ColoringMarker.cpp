// The colour dot.
#include "games/coloring/ColoringMarker.h"

#include "engine/registry/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace quibbo {

// Hands a colour to the referenced sprite and registers that reference for scene data; without a
// sprite the call does nothing.
void ColoringMarker::SetData(engine::Color color) {
  if (sprite) sprite->color = color;
}

void RegisterColoringMarker(engine::TypeRegistry& r) {
  r.Component<ColoringMarker>("ColoringMarker").Field("sprite", &ColoringMarker::sprite);
}

}  // namespace quibbo
