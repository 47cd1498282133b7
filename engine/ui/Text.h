// Text: a UI label — English, Punjabi (Gurmukhi, shaped) or both mixed — laid out in its
// rectangle. fontSize is the em size in canvas units; the text is rasterised at the pixels it
// covers on screen, so it is sharp on any screen.
//
//   horizontalOverflow  Wrap: lines break at the rectangle's width; Overflow: only at "\n"
//   verticalOverflow    Truncate: lines below the height are left out (the first always shows);
//                       Overflow: all are shown
//   alignment           where the block of lines sits in the rectangle, and how lines align
//   resizeTextForBestFit  the largest size in [resizeTextMinSize, resizeTextMaxSize] whose
//                         text fits the rectangle replaces fontSize
#pragma once

#include <memory>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/text/KeptText.h"
#include "engine/text/TextService.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class Font;

class Text : public UiGraphic {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };
  enum class VerticalWrapMode { Truncate, Overflow };
  enum class FontStyle { Normal, Bold };

  std::string text;
  std::shared_ptr<Font> font;  // for Latin runs; null: the default (Gurmukhi always has its own)
  int fontSize = 32;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10, resizeTextMaxSize = 40;

  void SetText(std::string value) { text = std::move(value); }

  void PopulateMesh(DrawList& list, float groupAlpha) const override;
  void OnPopulateMesh(UiMesh& out) const override { (void)out; }
  // Unwrapped width; height wrapped at the rectangle's width (canvas units).
  Vec2 preferredSize() const override;

  // The size drawn last (best fit applied), canvas units per em; 0 before the first draw.
  int renderedFontSize() const { return renderedSize_; }
  // The text image drawn last, or null.
  const std::shared_ptr<const TextImage>& renderedImage() const { return image_; }

 private:
  TextStyle StyleAt(float emPixels, float wrapPixels) const;
  // The style of the text at `size` canvas units with `k` target pixels per canvas unit, wrapped
  // at the rectangle's width.
  TextStyle StyleFor(int size, float k) const;
  int BestFitSize(float k) const;

  mutable std::shared_ptr<const TextImage> image_;
  mutable int renderedSize_ = 0;
  // The text is drawn every frame, and the layout asks for its preferred size every frame: the
  // drawn image and the size stay while text and style do. The size is worked out from the style
  // wrapped at the rectangle, which holds all its unwrapped twin is asked with but the wrapping.
  mutable KeptText drawn_;
  mutable TextAsked sizedFrom_;
  mutable Vec2 preferred_{};
  // Best fit is searched again only when what it depends on changes: the text, the box, the
  // scale, the range and the style but for its size.
  mutable TextAsked fitFrom_;
  mutable Vec2 fitRect_{};
  mutable float fitScale_ = 0;
  mutable int fitMin_ = 0, fitMax_ = 0;
  mutable int fitSize_ = 0;
};

void RegisterText(TypeRegistry& r);

}  // namespace engine

template <>
struct engine::EnumNames<engine::Text::HorizontalWrapMode> {
  static constexpr std::pair<const char*, engine::Text::HorizontalWrapMode> values[] = {
      {"Wrap", engine::Text::HorizontalWrapMode::Wrap}, {"Overflow", engine::Text::HorizontalWrapMode::Overflow}};
};
template <>
struct engine::EnumNames<engine::Text::VerticalWrapMode> {
  static constexpr std::pair<const char*, engine::Text::VerticalWrapMode> values[] = {
      {"Truncate", engine::Text::VerticalWrapMode::Truncate}, {"Overflow", engine::Text::VerticalWrapMode::Overflow}};
};
template <>
struct engine::EnumNames<engine::Text::FontStyle> {
  static constexpr std::pair<const char*, engine::Text::FontStyle> values[] = {
      {"Normal", engine::Text::FontStyle::Normal}, {"Bold", engine::Text::FontStyle::Bold}};
};
