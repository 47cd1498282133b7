// SpriteToImage: shows the sprite of the own object's sprite renderer through a UI image on the
// same object, so a sprite animated in the 2D world (an animator swapping sprites) can be laid
// out in a canvas. The world sprite is made fully transparent and its sorting group switched
// off; every frame the image follows the renderer's sprite, sized to it in world units (sprite
// pixels ÷ pixels per unit), and goes transparent while the renderer has no sprite.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class Image;
class RectTransform;
class SortingGroup;
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class SpriteToImage : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::SortingGroup> sortingGroup;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::RectTransform> rectTransform;

  void Awake() override;
  void Update() override;

  void UpdateImage();
};

void RegisterSpriteToImage(engine::TypeRegistry& registry);

}  // namespace quibbo
