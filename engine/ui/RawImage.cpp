// RawImage: drawing a texture through the material path.
#include "engine/ui/RawImage.h"

#include "engine/assets/Texture.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/MaterialQuad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawing.h"

namespace engine {

// Draws the texture part picked by uvRect over the object's rectangle, either as a material quad
// in a draw list or as plain mesh geometry. Both paths flip v, because uvRect counts up from the
// bottom while texture rows run down. Preferred size is the texture's pixels scaled by uvRect,
// zero without a texture.
Vec2 RawImage::preferredSize() const {
  if (!texture) return {0, 0};
  return {static_cast<float>(texture->width()) * uvRect.width, static_cast<float>(texture->height()) * uvRect.height};
}

// Without a texture the size is left alone; preferredSize() would collapse it to zero.
void RawImage::SetNativeSize() {
  if (texture) rectTransform().SetSize(preferredSize());
}

void RawImage::PopulateMesh(DrawList& list, float groupAlpha) const {
  const Rect r = rectTransform().rect();
  if (texture) RequestRasterScale(list, *this, texture.get(), r.size(), preferredSize());
  MaterialQuad q;
  q.texture = texture.get();
  // Rows of a texture run down; uvRect runs up.
  q.uvMin = {uvRect.x, 1 - (uvRect.y + uvRect.height)};
  q.uvMax = {uvRect.x + uvRect.width, 1 - uvRect.y};
  PlaceQuad(q, *this, r);
  q.color = drawColor();
  q.color.a *= groupAlpha;
  DrawMaterialQuad(list, q, materialForRendering(), nullptr);
}

void RawImage::OnPopulateMesh(UiMesh& out) const {
  const Rect r = rectTransform().rect();
  // r.min() is the lower-left corner, so it takes the larger v: uvRect (0, 0.25, 1, 0.5) gives v
  // 0.75 at the bottom, 0.25 at the top.
  out.AddQuad(r.min(), r.max(), drawColor(), {uvRect.x, 1 - uvRect.y}, {uvRect.x + uvRect.width, 1 - (uvRect.y + uvRect.height)});
}

void RegisterRawImage(TypeRegistry& r) {
  r.Record<Rect>("Rect")
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height);
  r.Component<RawImage, UiGraphic>("RawImage")
      .Field("texture", &RawImage::texture)
      .Field("uvRect", &RawImage::uvRect)
      .Method("SetNativeSize", &RawImage::SetNativeSize);
}

}  // namespace engine
