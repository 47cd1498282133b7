// PlanetTouchInput: the planet in the sky, which shows its next look at every tap, round and
// round.
#pragma once

#include <memory>
#include <vector>

#include "core/characters/TouchInput.h"
#include "engine/assets/Sprite.h"

namespace engine { class SpriteRenderer; }

namespace quibbo {

class PlanetTouchInput : public TouchInput {
 public:
  engine::Ref<engine::SpriteRenderer> planetSprite;
  std::vector<std::shared_ptr<engine::Sprite>> sprites;
  int currentSprite = 0;

  void OnTouched() override;
};

void RegisterPlanetTouchInput(engine::TypeRegistry& registry);

}  // namespace quibbo
