// KeptText: comparing what an image was rendered from.
#include "engine/text/KeptText.h"

#include "engine/base/SameBits.h"

namespace engine {

bool SameTextStyle(const TextStyle& a, const TextStyle& b) {
  return a.pixelSize == b.pixelSize && a.align == b.align && SameBits(a.wrapWidth, b.wrapWidth) &&
         SameBits(a.lineSpacing, b.lineSpacing) && a.bold == b.bold && a.latinFont == b.latinFont &&
         a.gurmukhiFont == b.gurmukhiFont;
}

const std::shared_ptr<const TextImage>& KeptText::Render(const std::string& text, const TextStyle& style) {
  TextService& service = TextService::Instance();
  if (image_ && cacheVersion_ == service.cacheVersion() && text_ == text && SameTextStyle(style_, style)) return image_;
  image_ = service.Render(text, style);
  text_ = text;
  style_ = style;
  cacheVersion_ = service.cacheVersion();
  return image_;
}

}  // namespace engine
