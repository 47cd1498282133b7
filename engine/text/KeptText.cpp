// KeptText: comparing what an image was rendered from.
#include "engine/text/KeptText.h"

#include "engine/base/SameBits.h"

namespace engine {

bool SameTextStyle(const TextStyle& a, const TextStyle& b) {
  // Fonts compare by identity: another Font object counts as a change.
  return a.pixelSize == b.pixelSize && a.align == b.align && SameBits(a.wrapWidth, b.wrapWidth) &&
         SameBits(a.lineSpacing, b.lineSpacing) && a.bold == b.bold && a.latinFont == b.latinFont &&
         a.gurmukhiFont == b.gurmukhiFont;
}

bool TextAsked::Same(const std::string& text, const TextStyle& style) const {
  // `set_` makes the first question fail even for an empty text with a default style.
  return set_ && cacheVersion_ == TextService::Instance().cacheVersion() && text_ == text && SameTextStyle(style_, style);
}

void TextAsked::Set(const std::string& text, const TextStyle& style) {
  text_ = text;
  style_ = style;
  cacheVersion_ = TextService::Instance().cacheVersion();
  set_ = true;
}

const std::shared_ptr<const TextImage>& KeptText::Render(const std::string& text, const TextStyle& style) {
  // The reference is to the member, so a later Render with other inputs changes what it shows.
  // Copy the pointer to keep an image.
  if (asked_.Same(text, style)) return image_;
  image_ = TextService::Instance().Render(text, style);
  asked_.Set(text, style);
  return image_;
}

}  // namespace engine
