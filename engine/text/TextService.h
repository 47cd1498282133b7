// TextService: shapes and rasterises text for world text and UI labels — script runs (each
// with its font and HarfBuzz script), word wrapping to a width, line alignment — into a white
// texture whose alpha is the text (tint it with vertex colour). Results are cached by text and
// style, so unchanged text is never shaped again.
//
// How a UI label uses it:
//   TextStyle style;  style.pixelSize = 48;  style.wrapWidth = rectWidthInPixels;
//   style.align = HorizontalAlign::Center;
//   auto image = TextService::Instance().Render(label, style);   // cached
//   // draw image->texture over a rectangle of image->size pixels (MaterialQuad), tinted
// Ask for the size the text is shown at on screen, in real pixels, so it stays sharp.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/base/Math.h"

namespace engine {

class AssetDatabase;
class Font;
class Texture;

enum class HorizontalAlign { Left, Center, Right };

struct TextStyle {
  int pixelSize = 32;                  // em size in pixels
  HorizontalAlign align = HorizontalAlign::Left;
  float wrapWidth = 0;                 // pixels; 0 keeps each paragraph on one line
  float lineSpacing = 1;               // times the fonts' line height
  bool bold = false;
  std::shared_ptr<Font> latinFont;     // null: the default Latin font (Andika)
  std::shared_ptr<Font> gurmukhiFont;  // null: the default Gurmukhi font (Noto Sans Gurmukhi)
};

struct TextImage {
  std::shared_ptr<Texture> texture;    // null for empty text
  Vec2 size;                           // pixels
  int lineCount = 0;
  float lineHeight = 0;                // pixels
};

class TextService {
 public:
  static constexpr std::size_t kCacheEntries = 256;

  static TextService& Instance();

  // The fonts used when a style names none; RegisterTextTypes loads them from content/fonts/.
  void SetDefaultFonts(std::shared_ptr<Font> latin, std::shared_ptr<Font> latinBold, std::shared_ptr<Font> gurmukhi,
                       std::shared_ptr<Font> gurmukhiBold);
  void LoadDefaultFonts(AssetDatabase& db);

  // The rendered text (cached); an empty image for empty text or when no font is available.
  std::shared_ptr<const TextImage> Render(const std::string& text, const TextStyle& style);
  // How many times text was actually shaped and rasterised (cache misses).
  std::uint64_t renderCount() const { return renderCount_; }
  void ClearCache();
  // How many times the cache was emptied (the default fonts change it too): an image kept from
  // before is not what Render would give now (engine/text/KeptText.h).
  std::uint64_t cacheVersion() const { return cacheVersion_; }

 private:
  std::shared_ptr<TextImage> Build(const std::string& text, const TextStyle& style);
  std::shared_ptr<Font> latin_, latinBold_, gurmukhi_, gurmukhiBold_;
  // Least recently used at the back.
  std::list<std::pair<std::string, std::shared_ptr<const TextImage>>> lru_;
  std::unordered_map<std::string, decltype(lru_)::iterator> cache_;
  std::string key_;
  std::uint64_t renderCount_ = 0;
  std::uint64_t cacheVersion_ = 0;
};

}  // namespace engine
