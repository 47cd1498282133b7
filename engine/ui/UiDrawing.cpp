// Quad placement and raster requests for canvas graphics.
#include "engine/ui/UiDrawing.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Texture.h"
#include "engine/object/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialQuad.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

// Carries local canvas rectangles into drawing: a quad becomes a transformed corner plus two edge
// vectors, which take rotation and scale but no translation, and a texture is asked for the
// density its on-screen size needs.
void PlaceQuad(MaterialQuad& q, const UiGraphic& g, Rect local) {
  const Mat34& m = g.transform().LocalToWorld();
  q.origin = m.MultiplyPoint({local.x, local.y, 0}).xy();
  q.axisX = m.MultiplyVector({local.width, 0, 0}).xy();
  q.axisY = m.MultiplyVector({0, local.height, 0}).xy();
}

void RequestRasterScale(const DrawList& list, const UiGraphic& g, Texture* texture, Vec2 localSize, Vec2 referencePixels) {
  if (!texture || referencePixels.x <= 0 || referencePixels.y <= 0) return;
  const Mat34& m = g.transform().LocalToWorld();
  const float k = list.mapping.PixelsPerUnit();
  const float onScreenW = k * m.MultiplyVector({localSize.x, 0, 0}).Length();
  const float onScreenH = k * m.MultiplyVector({0, localSize.y, 0}).Length();
  // The larger ratio wins so neither axis is short of pixels: 200 by 100 on screen for a 64 by 64
  // reference asks for 3.125.
  texture->RequestScale(std::max(onScreenW / referencePixels.x, onScreenH / referencePixels.y));
}

}  // namespace engine
