// SpriteRenderer: draws a sprite at its object's transform, tinted, flipped, stretched to a draw
// size, through its material's effects (outline, radial fill, fill ranges, scroll).
#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"

namespace engine {

// Simple: the sprite at its own size; Sliced and Tiled: stretched to `size` (no nine-slice
// borders or repetition yet).
enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::White();
  bool flipX = false, flipY = false;
  SpriteDrawMode drawMode = SpriteDrawMode::Simple;
  // How many times its present size the sprite may yet be drawn at (1: no larger than now). A
  // copy of shared art drawn at a part of its full size (a trail's star at a random size) asks
  // for the raster of its full size in a run of frames, so the picture its copies share is made
  // once rather than each time its largest copy comes and goes (engine/assets/Texture.h).
  float growsUpTo = 1;

  // World units. In Simple mode it follows the sprite's size; SetSize switches to Sliced. Scene
  // data writes "size" together with "drawMode": "Sliced".
  Vec2 size() const;
  void SetSize(Vec2 s);

  bool HasContent() const override { return sprite != nullptr; }
  Bounds bounds() const override;
  void Draw(DrawList& list) const override;
  void PrefetchContent() const override {
    // The sprite's rect, pivot and density span two lines.
    __builtin_prefetch(sprite.get());
    __builtin_prefetch(reinterpret_cast<const char*>(sprite.get()) + 48);
  }

 private:
  friend void RegisterSpriteRenderer(TypeRegistry& r);
  Vec2 size_{};  // the draw size in Sliced / Tiled modes
};

void RegisterSpriteRenderer(TypeRegistry& r);

}  // namespace engine
