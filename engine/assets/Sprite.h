// Sprite: a rectangle of a texture placed in the world — its pixels, pivot and pixels per unit.
//
// Loaded by path through the asset database ("*.svg", "*.png"):
//   world size = reference pixels ÷ pixelsPerUnit; an SVG's reference pixels are its width and
//   height in user units, and pixelsPerUnit defaults to 100 (so a 300-unit SVG is 3 world units);
//   a sidecar "<file>.svg.sprite.json" (or ".png.sprite.json") may say
//   { "pixelsPerUnit": N, "pivot": [px, py] }; the pivot defaults to the centre (0.5, 0.5).
// A missing or broken file loads as a placeholder sprite (magenta checker, 1 × 1 world unit)
// after one error message naming the file, so a scene still starts and the fault shows.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/Texture.h"
#include "engine/base/Math.h"

namespace engine {

class AssetDatabase;

// A rectangle in texture reference pixels, origin at the top left of the image.
struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

struct Sprite {
  std::shared_ptr<Texture> texture;
  PixelRect rect;                  // the part of the texture this sprite shows
  Vec2 pivot{0.5f, 0.5f};          // 0..1 across the rect, (0, 0) bottom left, y up
  float pixelsPerUnit = 100;
  std::string path;                // content path it was loaded from ("" for made-up sprites)

  // Size in world units.
  Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
  // Local-space corners, pivot at the origin: bottom left and top right, world units.
  Vec2 min() const { return {-pivot.x * size().x, -pivot.y * size().y}; }
  Vec2 max() const { return min() + size(); }
  bool isPlaceholder() const { return !texture || texture->isPlaceholder(); }

  // A sprite over a whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, float pixelsPerUnit = 100,
                                        Vec2 pivot = {0.5f, 0.5f});
};

// Registers the loaders of Sprite ("*.svg", "*.png") and Texture (the same files, whole).
void RegisterSpriteLoaders(AssetDatabase& db);

}  // namespace engine
