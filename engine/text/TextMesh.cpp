// World text: the cached text image on a quad, anchored and tinted.
#include "engine/text/TextMesh.h"

#include <cmath>

#include "engine/assets/Font.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialQuad.h"

template <>
struct engine::EnumNames<engine::TextAnchor> {
  static constexpr std::pair<const char*, TextAnchor> values[] = {
      {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter}, {"UpperRight", TextAnchor::UpperRight},
      {"MiddleLeft", TextAnchor::MiddleLeft},   {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
      {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter}, {"LowerRight", TextAnchor::LowerRight}};
};
template <>
struct engine::EnumNames<engine::HorizontalAlign> {
  static constexpr std::pair<const char*, HorizontalAlign> values[] = {
      {"Left", HorizontalAlign::Left}, {"Center", HorizontalAlign::Center}, {"Right", HorizontalAlign::Right}};
};

namespace engine {
namespace {
// The anchor's place in the box, 0..1 from the bottom left.
Vec2 AnchorPoint(TextAnchor a) {
  // Relies on the enum's order, rows from the top and three to a row. MiddleRight is 5: 5 % 3 = 2
  // gives x = 1, and 5 / 3 = 1 gives y = 0.5.
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1 - static_cast<float>(i / 3) * 0.5f};
}
}  // namespace

// Returns the kept image or renders another, and records the size and text it was made from. These
// members are mutable because Draw is const.
const TextImage* TextMesh::ImageFor(float pixelsPerUnit) const {
  const float scale = std::fabs(transform().lossyScale().y);
  // With a characterSize of 0.5, a scale of 1 and 100 pixels per unit this is 0.5 * 100 * 0.8 =
  // 40. Very small text stops at 4.
  const int wanted = std::max(4, static_cast<int>(std::lround(characterSize * scale * pixelsPerUnit * 0.8f)));
  // Zero means nothing has been rendered yet. From a size of 40, a wanted 44 is kept (4 * 10 is
  // not above 40) while 45 renders again, so a slow zoom does not rasterise on every frame.
  const bool far = pixelSize_ == 0 || std::abs(wanted - pixelSize_) * 10 > pixelSize_;
  if (image_ && !far && renderedText_ == text) return image_.get();
  TextStyle style;
  // When only the text changed, the size in use stays, so a counter does not change sharpness as
  // its digits change.
  style.pixelSize = far ? wanted : pixelSize_;
  style.align = alignment;
  style.lineSpacing = lineSpacing;
  style.bold = bold;
  style.latinFont = font;
  // Turns world units into image pixels at the chosen size. A wrapWidth of 4 with a characterSize
  // of 0.5 at size 40 gives 4 / 0.5 * 40 / 0.8 = 400. Using the chosen size, not the wanted one,
  // keeps the breaks in step with the glyphs.
  if (wrapWidth > 0 && characterSize > 0) style.wrapWidth = wrapWidth / characterSize * static_cast<float>(style.pixelSize) / 0.8f;
  image_ = TextService::Instance().Render(text, style);
  pixelSize_ = style.pixelSize;
  renderedText_ = text;
  return image_.get();
}

Bounds TextMesh::bounds() const {
  // Until drawn once, the size is unknown: no culling.
  if (!image_ || image_->lineHeight <= 0) return Renderer::bounds();
  // Unlike Draw, which leaves scale to the matrix, the bounds have to apply it themselves on the
  // next line.
  const float unit = characterSize / image_->lineHeight;
  const Vec2 size = image_->size * unit * std::fabs(transform().lossyScale().y);
  return {transform().position(), {size.x, size.y, 0}};  // generous: any anchor fits
}

void TextMesh::Draw(DrawList& list) const {
  const TextImage* img = ImageFor(list.mapping.PixelsPerUnit());
  // An empty text, or one with no usable font, gives an image without a texture, and nothing is
  // drawn.
  if (!img || !img->texture || img->lineHeight <= 0) return;
  // The box in local units: one line is characterSize tall.
  const float unit = characterSize / img->lineHeight;
  const Vec2 size = img->size * unit, anchor = AnchorPoint(this->anchor);
  // Shifts the box so that the anchor point falls on the local origin: a 2 by 1 box anchored
  // MiddleCenter starts at (-1, -0.5).
  const Vec2 lo{-anchor.x * size.x, -anchor.y * size.y};
  const Mat34& m = transform().LocalToWorld();
  MaterialQuad q;
  // The corner is transformed as a point and the edges as vectors, so the object's position enters
  // once while rotation and scale shape both axes.
  q.origin = m.MultiplyPoint({lo.x, lo.y, 0}).xy();
  q.axisX = m.MultiplyVector({size.x, 0, 0}).xy();
  q.axisY = m.MultiplyVector({0, size.y, 0}).xy();
  q.texture = img->texture.get();
  q.color = color;
  DrawMaterialQuad(list, q, sharedMaterial_.get(), block_.empty() ? nullptr : &block_);
}

void RegisterTextTypes(World& world) {
  // The loader goes in first, since the default fonts are loaded through the same database.
  RegisterFontLoader(world.assets());
  TextService::Instance().LoadDefaultFonts(world.assets());
  TypeRegistry& r = world.types();
  r.Enum<TextAnchor>("TextAnchor");
  r.Enum<HorizontalAlign>("HorizontalAlign");
  r.Component<TextMesh, Renderer>("TextMesh")
      .Field("text", &TextMesh::text)
      .Field("characterSize", &TextMesh::characterSize)
      .Field("color", &TextMesh::color)
      .Field("anchor", &TextMesh::anchor)
      .Field("alignment", &TextMesh::alignment)
      .Field("wrapWidth", &TextMesh::wrapWidth)
      .Field("lineSpacing", &TextMesh::lineSpacing)
      .Field("bold", &TextMesh::bold)
      .Field("font", &TextMesh::font);
}

}  // namespace engine
