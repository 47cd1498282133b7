// TextMesh: text drawn in the world, at its object's transform, in English, Punjabi or both
// mixed. `characterSize` is the height of one line in world units; the text is rasterised at
// the pixel size it covers on screen and again only when that changes by more than a tenth, or
// when the text or style changes.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/text/TextService.h"

namespace engine {

class Font;

// Which point of the text's box sits at the object's position.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class TextMesh : public Renderer {
 public:
  std::string text;
  float characterSize = 0.5f;          // world units per line
  Color color = Color::White();
  TextAnchor anchor = TextAnchor::MiddleCenter;
  HorizontalAlign alignment = HorizontalAlign::Center;
  float wrapWidth = 0;                 // world units; 0: no wrapping
  float lineSpacing = 1;
  bool bold = false;
  std::shared_ptr<Font> font;          // Latin font; null: the default

  bool HasContent() const override { return !text.empty(); }
  Bounds bounds() const override;
  void Draw(DrawList& list) const override;
  // The image drawn last (null before the first draw).
  const std::shared_ptr<const TextImage>& image() const { return image_; }

 private:
  const TextImage* ImageFor(float pixelsPerUnit) const;
  mutable std::shared_ptr<const TextImage> image_;
  mutable int pixelSize_ = 0;
  mutable std::string renderedText_;
};

// TextMesh, and the fonts: the "*.ttf" loader and the service's default fonts.
void RegisterTextTypes(class World& world);

}  // namespace engine
