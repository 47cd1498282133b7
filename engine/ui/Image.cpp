// Image: the drawn rectangle, simple quads through the material path, filled geometry.
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialQuad.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawing.h"

namespace engine {
namespace {

// Draws a sprite or plain colour over the rectangle, and tells layout how large the sprite wants
// to be. PopulateMesh sends a simple image out as one material quad and leaves a filled one to the
// base class, for which OnPopulateMesh builds a triangle fan. Both paths place the picture by
// DrawRect, so aspect fitting is the same for each. RadialSetup describes a radial fill in
// fractions of the picture, y upwards: the point it turns about, the direction a clockwise sweep
// starts from, and the degrees covered at fill 1.
struct RadialSetup {
  Vec2 centre, clockwiseStart;
  float turn;  // degrees at fill 1
};

// The origin wraps into 0..3, negatives too: -1 becomes 3 and 5 becomes 1. Rows follow the
// fillOrigin table; Radial90 at origin 0 turns about the bottom left corner, from straight up
// towards the right.
RadialSetup Radial(Image::FillMethod method, int origin) {
  const int o = ((origin % 4) + 4) % 4;
  switch (method) {
    case Image::FillMethod::Radial90: {
      static const RadialSetup k[4] = {{{0, 0}, {0, 1}, 90}, {{0, 1}, {1, 0}, 90}, {{1, 1}, {0, -1}, 90}, {{1, 0}, {-1, 0}, 90}};
      return k[o];
    }
    case Image::FillMethod::Radial180: {
      static const RadialSetup k[4] = {{{0.5f, 0}, {-1, 0}, 180}, {{0, 0.5f}, {0, 1}, 180},
                                       {{0.5f, 1}, {1, 0}, 180},  {{1, 0.5f}, {0, -1}, 180}};
      return k[o];
    }
    default: {
      static const RadialSetup k[4] = {{{0.5f, 0.5f}, {0, -1}, 360}, {{0.5f, 0.5f}, {1, 0}, 360},
                                       {{0.5f, 0.5f}, {0, 1}, 360},  {{0.5f, 0.5f}, {-1, 0}, 360}};
      return k[o];
    }
  }
}

}  // namespace

// A sprite at 200 pixels per unit on a canvas with reference 100 gives 2, so 400 pixels become 200
// canvas units. The reference stays 100 without a canvas or a scaler on its root, and one of zero
// or less gives 1.
float Image::pixelsPerUnit() const {
  float reference = 100;
  if (const Canvas* c = canvas())
    if (const auto* s = c->rootCanvas().gameObject().GetComponent<CanvasScaler>()) reference = s->referencePixelsPerUnit;
  const float spritePpu = sprite ? sprite->pixelsPerUnit : 100;
  return reference > 0 ? spritePpu / reference : 1;
}

Vec2 Image::preferredSize() const {
  if (!sprite) return {0, 0};
  const float ppu = pixelsPerUnit();
  return {sprite->rect.width / ppu, sprite->rect.height / ppu};
}

void Image::AddLayoutInputs(LayoutInputs& out) const {
  // Finding the canvas goes up the hierarchy: a layout asks this of every image it sizes, every
  // frame.
  out.Add(sprite != nullptr);
  // Without a sprite one value is recorded instead of four, and a differing count alone makes two
  // records unequal.
  if (!sprite) return;
  out.Add(sprite->rect.width);
  out.Add(sprite->rect.height);
  out.Add(sprite->pixelsPerUnit);
}

void Image::SetNativeSize() {
  if (sprite) rectTransform().SetSize(preferredSize());
}

Rect Image::DrawRect() const {
  const RectTransform& rt = rectTransform();
  Rect r = rt.rect();
  if (!preserveAspect || !sprite || sprite->rect.width <= 0 || sprite->rect.height <= 0 || r.width <= 0 || r.height <= 0)
    return r;
  const float aspect = sprite->rect.width / sprite->rect.height;
  const Vec2 pivot = rt.pivot();
  // A square sprite in a 200 by 100 rectangle is drawn 100 wide; the spare 100 is split by the
  // pivot, so pivot 0.5 moves it 50 to the right.
  if (r.width / r.height > aspect) {
    const float w = r.height * aspect;
    r.x += (r.width - w) * pivot.x;
    r.width = w;
  } else {
    const float h = r.width / aspect;
    r.y += (r.height - h) * pivot.y;
    r.height = h;
  }
  return r;
}

const Texture* Image::mainTexture() const { return sprite ? sprite->texture.get() : nullptr; }

void Image::PopulateMesh(DrawList& list, float groupAlpha) const {
  const Rect r = DrawRect();
  // Asked for before the split on type, so filled images request it too.
  if (sprite) RequestRasterScale(list, *this, sprite->texture.get(), r.size(), {sprite->rect.width, sprite->rect.height});
  if (type == Type::Filled) {
    UiGraphic::PopulateMesh(list, groupAlpha);
    return;
  }
  MaterialQuad q = sprite ? MaterialQuad::ForSprite(*sprite) : MaterialQuad{};
  PlaceQuad(q, *this, r);
  q.color = drawColor();
  // Only the quad path applies the group's alpha here; the filled path passes it on to the base
  // class.
  q.color.a *= groupAlpha;
  DrawMaterialQuad(list, q, materialForRendering(), nullptr);
}

void Image::OnPopulateMesh(UiMesh& out) const {
  // Kept between calls to reuse its memory, so it must be cleared before each fill.
  thread_local std::vector<Vec2> fan;
  fan.clear();
  // Clamped again because fillAmount can be written directly, past SetFillAmount.
  const float amount = Clamp01(fillAmount);
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    LinearFill(fillMethod == FillMethod::Horizontal, fillOrigin, amount, fan);
  } else if (amount > 0) {
    const RadialSetup s = Radial(fillMethod, fillOrigin);
    // Counter-clockwise runs the same range from its other end (a full turn has one end).
    const float a = std::atan2(s.clockwiseStart.y, s.clockwiseStart.x) - (fillClockwise ? 0 : s.turn * kDegToRad);
    // For Radial90 at origin 0 and fill 0.5, clockwise starts at 90 degrees and sweeps -45;
    // counter-clockwise starts at 90 - 90 = 0 and sweeps +45.
    const Vec2 from{std::cos(a), std::sin(a)};
    RadialFill(s.centre, from, (fillClockwise ? -1.f : 1.f) * s.turn * amount, fan);
  }
  // Fewer than three points make no triangle; a radial fill of 0 ends here with an empty fan.
  if (fan.size() < 3) return;
  const Rect r = DrawRect();
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  if (sprite) {
    const MaterialQuad q = MaterialQuad::ForSprite(*sprite);
    uvMin = q.uvMin;
    uvMax = q.uvMax;
  }
  Color c = drawColor();
  if (const Material* m = materialForRendering()) c = c * m->GetColor("_Color", Color::White());
  // The mesh may already hold vertices, so the indices count from its current end.
  const std::uint32_t first = static_cast<std::uint32_t>(out.vertices.size());
  // v runs opposite to y: the bottom of the picture takes uvMax.y and the top uvMin.y.
  for (Vec2 st : fan)
    out.Add(r.PointAt(st), c, {Lerp(uvMin.x, uvMax.x, st.x), Lerp(uvMax.y, uvMin.y, st.y)});
  // Triangles share the fan's first point, so five points give three triangles.
  for (std::uint32_t k = 2; k < fan.size(); ++k) out.AddTriangle(first, first + k - 1, first + k);
}

void RegisterImage(TypeRegistry& r) {
  r.Enum<Image::Type>("Image.Type");
  r.Enum<Image::FillMethod>("Image.FillMethod");
  r.Component<Image, UiGraphic>("Image")
      .Field("sprite", &Image::sprite)
      .Field("imageType", &Image::type)  // "type" names the component in scene files
      .Field("fillMethod", &Image::fillMethod)
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("preserveAspect", &Image::preserveAspect)
      .Method("SetFillAmount", &Image::SetFillAmount)
      .Method("SetNativeSize", &Image::SetNativeSize);
}

}  // namespace engine
