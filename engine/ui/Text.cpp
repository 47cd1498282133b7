// Text: styling, best fit, placing the rendered lines in the rectangle.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Font.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/DrawList.h"
#include "engine/render/MaterialQuad.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawing.h"

namespace engine {

// Draws a label by turning its fields into a TextStyle, having it rasterised at k target pixels
// per canvas unit, and dividing the image's size by k to get back to canvas units. PopulateMesh
// finds k, takes fontSize or the result of BestFitSize, cuts off the rows that do not fit and
// places one quad. BestFitSize and preferredSize keep their results in mutable members and reuse
// them while the text and style they came from stay the same.
TextStyle Text::StyleAt(float emPixels, float wrapPixels) const {
  TextStyle s;
  s.pixelSize = std::max(1, static_cast<int>(std::lround(emPixels)));
  const float h = HorizontalFraction(alignment);
  s.align = h < 0.25f ? HorizontalAlign::Left : (h < 0.75f ? HorizontalAlign::Center : HorizontalAlign::Right);
  s.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(0.f, wrapPixels) : 0;
  s.lineSpacing = lineSpacing;
  s.bold = fontStyle == FontStyle::Bold;
  s.latinFont = font;
  return s;
}

// With size 32, k 1.5 and a rectangle 200 wide, the style asks for 48 pixels per em wrapped at 300
// pixels.
TextStyle Text::StyleFor(int size, float k) const {
  const float width = rectTransform().rect().width;
  // A wrap width of 0 would mean "no wrapping": keep a rectangle squeezed to nothing wrapping.
  return StyleAt(static_cast<float>(size) * k, std::max(1.f, width * k));
}

// Binary search over whole sizes, which relies on text that fits at one size also fitting at the
// smaller ones. For the range 10 to 40 it tries 25 first, then 33 if that fits or 17 if it does
// not.
int Text::BestFitSize(float k) const {
  const Vec2 box = rectTransform().size();
  TextService& service = TextService::Instance();
  // StyleAt raises size 0 to one pixel, so this key is the same for every candidate size but still
  // changes with the wrap width, font, alignment or line spacing.
  const TextStyle style = StyleFor(0, k);
  if (fitSize_ > 0 && fitFrom_.Same(text, style) && fitRect_ == box && fitScale_ == k && fitMin_ == resizeTextMinSize &&
      fitMax_ == resizeTextMaxSize)
    return fitSize_;
  // Taking min and max of both bounds keeps the search working when the two fields are given in
  // reverse order.
  int lo = std::min(resizeTextMinSize, resizeTextMaxSize), hi = std::max(resizeTextMinSize, resizeTextMaxSize);
  auto fits = [&](int size) {
    const auto img = service.Render(text, StyleFor(size, k));
    if (!img || !img->texture) return true;
    // Half a canvas unit of slack keeps rounding to whole pixels from rejecting a size that just
    // fits: a box 40 high accepts 40.5.
    return img->size.y / k <= box.y + 0.5f && img->size.x / k <= box.x + 0.5f;
  };
  // Stays at the smallest size when nothing fits, so the text is then drawn too large rather than
  // not at all.
  int best = lo;
  while (lo <= hi) {
    const int mid = (lo + hi) / 2;
    if (fits(mid)) {
      best = mid;
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  fitFrom_.Set(text, style);
  fitRect_ = box;
  fitScale_ = k;
  fitMin_ = resizeTextMinSize;
  fitMax_ = resizeTextMaxSize;
  fitSize_ = best;
  return best;
}

Vec2 Text::preferredSize() const {
  if (text.empty()) return {0, 0};
  // At k = 1 a pixel equals a canvas unit, so the image sizes below are returned without dividing.
  const TextStyle wrapping = StyleFor(fontSize, 1);
  if (sizedFrom_.Same(text, wrapping)) return preferred_;
  TextStyle oneLine = wrapping;
  oneLine.wrapWidth = 0;
  TextService& service = TextService::Instance();
  const auto line = service.Render(text, oneLine);
  const auto wrapped = service.Render(text, wrapping);
  preferred_ = {line ? line->size.x : 0, wrapped ? wrapped->size.y : 0};
  sizedFrom_.Set(text, wrapping);
  return preferred_;
}

void Text::PopulateMesh(DrawList& list, float groupAlpha) const {
  // The length of the transformed unit up vector is the object's vertical scale: 2 pixels per unit
  // at scale 1.5 gives k = 3, so a fontSize of 32 is rasterised at 96 pixels. Empty text gives 0
  // and takes the early exit, which also avoids dividing by k.
  const float k = text.empty() ? 0 : list.mapping.PixelsPerUnit() * transform().LocalToWorld().MultiplyVector({0, 1, 0}).Length();
  if (k <= 0) {
    image_.reset();
    return;
  }
  renderedSize_ = resizeTextForBestFit ? BestFitSize(k) : fontSize;
  if (const auto& drawn = drawn_.Render(text, StyleFor(renderedSize_, k)); image_ != drawn) image_ = drawn;
  if (!image_ || !image_->texture || image_->size.y <= 0) return;

  const Rect r = rectTransform().rect();
  Vec2 size = image_->size / k;
  float shownRows = 1;  // fraction of the image's height that is drawn, from its top
  // Cuts at whole lines so that no row of glyphs is sliced. With height 100, line height 30 and
  // text 150 high, three lines stay: keep is 90 and shownRows 0.6.
  if (verticalOverflow == VerticalWrapMode::Truncate && size.y > r.height + 0.5f) {
    const float line = image_->lineHeight / k;
    // The first line always shows: a label a little too low for its font is still read.
    const float lines = line > 0 ? std::max(1.f, std::floor((r.height + 0.5f) / line)) : 1;
    const float keep = std::min(size.y, lines * line);
    shownRows = keep / size.y;
    size.y = keep;
  }
  const float x = r.x + (r.width - size.x) * HorizontalFraction(alignment);
  // The y axis points up, so the free height is taken off the rectangle's upper edge. Text 60 high
  // in a rectangle 100 high, anchored lower, has its top at r.y + 60 and its quad starts at r.y.
  const float top = r.y + r.height - (r.height - size.y) * VerticalFractionFromTop(alignment);
  MaterialQuad q;
  q.texture = image_->texture.get();
  q.uvMin = {0, 0};
  q.uvMax = {1, shownRows};
  PlaceQuad(q, *this, {x, top - size.y, size.x, size.y});
  q.color = drawColor();
  q.color.a *= groupAlpha;
  DrawMaterialQuad(list, q, materialForRendering(), nullptr);
}

void RegisterText(TypeRegistry& r) {
  r.Enum<Text::HorizontalWrapMode>("Text.HorizontalWrapMode");
  r.Enum<Text::VerticalWrapMode>("Text.VerticalWrapMode");
  r.Enum<Text::FontStyle>("Text.FontStyle");
  r.Component<Text, UiGraphic>("Text")
      .Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("fontStyle", &Text::fontStyle)
      .Field("alignment", &Text::alignment)
      .Field("horizontalOverflow", &Text::horizontalOverflow)
      .Field("verticalOverflow", &Text::verticalOverflow)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
      .Field("resizeTextMinSize", &Text::resizeTextMinSize)
      .Field("resizeTextMaxSize", &Text::resizeTextMaxSize)
      .Method("SetText", &Text::SetText);
}

}  // namespace engine
