// MaterialQuad: a textured rectangle drawn through a material's effects — the one path by
// which sprites (world) and UI images (canvas) honour "_MainTex" offset/scale, the fill ranges,
// the radial "_Progress" fill and the outline glow (see engine/render/Material.h).
#pragma once

#include "engine/base/Math.h"

namespace engine {

class DrawList;
class Material;
class MaterialProperties;
class Texture;
struct Sprite;

struct MaterialQuad {
  // Corner (u, v) = origin + u·axisX + v·axisY in the caller's space, u and v in 0..1 from the
  // bottom left of the picture.
  Vec2 origin, axisX, axisY;
  const Texture* texture = nullptr;  // null: plain colour
  // Texture coordinates (origin top left, as image files) of the picture's top-left and
  // bottom-right corners.
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  Color color = Color::White();
  bool flipX = false, flipY = false;

  // The quad of a sprite's rect: texture and texture coordinates filled in.
  static MaterialQuad ForSprite(const Sprite& sprite);
};

// `overrides` (a renderer's property block) wins over `material`; either may be null.
void DrawMaterialQuad(DrawList& list, const MaterialQuad& quad, const Material* material,
                      const MaterialProperties* overrides);

}  // namespace engine
