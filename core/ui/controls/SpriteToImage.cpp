// SpriteToImage: the world sprite mirrored into a UI image.
#include "core/ui/controls/SpriteToImage.h"

#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace quibbo {

// Copies a sprite renderer's current sprite into a UI image on the same object. Awake looks up the
// renderer, hides it through its alpha, adds the image and rect, and does a first copy; Update
// repeats the copy each frame. The renderer stays the source of the sprite, so whatever swaps
// sprites on it needs no change. Without a renderer no image is added and UpdateImage returns
// early.
void SpriteToImage::Awake() {
  engine::GameObject& g = gameObject();
  spriteRenderer = g.GetComponent<engine::SpriteRenderer>();
  sortingGroup = g.GetComponent<engine::SortingGroup>();
  if (engine::SpriteRenderer* sr = spriteRenderer.Get()) {
    sr->color = engine::Color(sr->color.r, sr->color.g, sr->color.b, 0);
    image = g.AddComponent<engine::Image>();
    rectTransform = &engine::EnsureRectTransform(g);
  }
  if (engine::SortingGroup* group = sortingGroup.Get()) group->SetEnabled(false);
  UpdateImage();
}

void SpriteToImage::Update() { UpdateImage(); }

void SpriteToImage::UpdateImage() {
  engine::Image* i = image.Get();
  const engine::SpriteRenderer* sr = spriteRenderer.Get();
  if (!i || !sr) return;
  // Alpha doubles as the visibility flag. Losing the sprite sets it to 0 and keeps the RGB; a
  // sprite appearing at alpha 0 resets the colour to opaque white. A tint with any other alpha is
  // left alone while a sprite is present.
  const engine::Color c = i->color();
  if (!sr->sprite && c.a != 0) i->SetColor({c.r, c.g, c.b, 0});
  else if (sr->sprite && c.a == 0) i->SetColor(engine::Color::White());
  // The sprite and size are touched only on a change. A 200 × 100 pixel sprite at 100 pixels per
  // unit makes the rect 2 × 1; when the sprite goes away the last size remains.
  if (i->sprite != sr->sprite) {
    i->SetSprite(sr->sprite);
    if (const engine::Sprite* s = sr->sprite.get(); s && rectTransform)
      rectTransform->SetSize({s->rect.width / s->pixelsPerUnit, s->rect.height / s->pixelsPerUnit});
  }
}

void RegisterSpriteToImage(engine::TypeRegistry& r) { r.Component<SpriteToImage>("SpriteToImage"); }

}  // namespace quibbo
