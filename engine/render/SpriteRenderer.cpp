// Sprite drawing: the sprite's quad through the object's transform and the material effects.
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialQuad.h"

// Draws a sprite as one quad and reports its world bounds. Both paths take the draw size from
// size(), shift it by the pivot and pass it through the object's matrix, so they must stay in
// step. Drawing also tells the texture how finely it is needed before the quad goes out.
template <>
struct engine::EnumNames<engine::SpriteDrawMode> {
  static constexpr std::pair<const char*, SpriteDrawMode> values[] = {
      {"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}};
};

namespace engine {
namespace {
}  // namespace

Vec2 SpriteRenderer::size() const {
  if (drawMode == SpriteDrawMode::Simple) return sprite ? sprite->size() : Vec2{};
  return size_;
}

// Simple mode ignores size_, so it gives way to Sliced; a Tiled sprite stays Tiled.
void SpriteRenderer::SetSize(Vec2 s) {
  size_ = s;
  if (drawMode == SpriteDrawMode::Simple) drawMode = SpriteDrawMode::Sliced;
}

// All four corners are transformed because rotation can make any of them the extreme. With pivot
// (0.5, 0.5) and size (2, 4), lo is (-1, -2) and the opposite corner (1, 2).
Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Renderer::bounds();
  const Vec2 sz = size(), lo{-sprite->pivot.x * sz.x, -sprite->pivot.y * sz.y};
  const Mat34& m = transform().LocalToWorld();
  Vec3 mn{1e30f, 1e30f, 1e30f}, mx{-1e30f, -1e30f, -1e30f};
  for (Vec2 c : {lo, lo + Vec2{sz.x, 0}, lo + sz, lo + Vec2{0, sz.y}}) {
    const Vec3 w = m.MultiplyPoint({c.x, c.y, 0});
    mn = {std::min(mn.x, w.x), std::min(mn.y, w.y), std::min(mn.z, w.z)};
    mx = {std::max(mx.x, w.x), std::max(mx.y, w.y), std::max(mx.z, w.z)};
  }
  return Bounds::FromMinMax(mn, mx);
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite) return;
  MaterialQuad q = MaterialQuad::ForSprite(*sprite);
  const Vec2 sz = size();
  q.origin = {-sprite->pivot.x * sz.x, -sprite->pivot.y * sz.y};
  const Mat34& m = transform().LocalToWorld();
  q.origin = m.MultiplyPoint({q.origin.x, q.origin.y, 0}).xy();
  // The axes are directions, so they leave out the translation that origin already carries.
  q.axisX = m.MultiplyVector({sz.x, 0, 0}).xy();
  q.axisY = m.MultiplyVector({0, sz.y, 0}).xy();
  q.color = color;
  q.flipX = flipX;
  q.flipY = flipY;
  if (sprite->texture && sprite->rect.height > 0) {
    // Raster pixels wanted per reference pixel: the screen pixels the sprite spans over its pixels.
    const float spanned = list.mapping.PixelsPerUnit() * std::max(std::sqrt(q.axisY.SqrLength()), std::sqrt(q.axisX.SqrLength()) *
                                                                      sprite->rect.height / std::max(sprite->rect.width, 1.f));
    // The more stretched axis decides: a 100x50 rect spanning 4 by 1 units at 100 pixels per unit
    // gives max(1, 4 * 50 / 100) = 2, so spanned is 200 and scale 4.
    const float scale = spanned / sprite->rect.height;
    sprite->texture->RequestScale(scale, scale * growsUpTo);
  }
  DrawMaterialQuad(list, q, sharedMaterial_.get(), block());
}

void RegisterSpriteRenderer(TypeRegistry& r) {
  r.Enum<SpriteDrawMode>("SpriteDrawMode");
  // "size" binds size_ directly, so loading it does not switch the mode as SetSize does.
  r.Component<SpriteRenderer, Renderer>("SpriteRenderer")
      .Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY)
      .Field("drawMode", &SpriteRenderer::drawMode)
      .Field("size", &SpriteRenderer::size_);
}

}  // namespace engine
