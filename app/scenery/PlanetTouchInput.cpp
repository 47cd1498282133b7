// PlanetTouchInput: the next look.
#include "app/scenery/PlanetTouchInput.h"

#include <algorithm>

#include "engine/registry/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace quibbo {

// Steps through the list of looks and plays the clip, but only for a tap on the object's own
// screen.
void PlanetTouchInput::OnTouched() {
  if (!OnOwnScreen()) return;
  TouchInput::OnTouched();
  // The index keeps growing and is wrapped on use: with three sprites, 1, 2, 3 show entries 1, 2,
  // 0. A negative start such as -5 becomes 0.
  currentSprite = std::max(0, currentSprite + 1);
  engine::SpriteRenderer* renderer = planetSprite.Get();
  if (renderer && !sprites.empty()) renderer->sprite = sprites[static_cast<std::size_t>(currentSprite) % sprites.size()];
  PlayClip();
}

void RegisterPlanetTouchInput(engine::TypeRegistry& r) {
  r.Component<PlanetTouchInput, TouchInput>("PlanetTouchInput")
      .Field("planetSprite", &PlanetTouchInput::planetSprite)
      .Field("sprites", &PlanetTouchInput::sprites)
      .Field("currentSprite", &PlanetTouchInput::currentSprite);
}

}  // namespace quibbo
