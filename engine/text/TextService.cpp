// Shaping, wrapping and rasterising text with SDL2_ttf (HarfBuzz), one font per script run.
//
// Index: measuring pieces · breaking lines · composing the image · the cache.
#include "engine/text/TextService.h"

#include <cstdint>
#include <cstdio>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Font.h"
#include "engine/assets/Texture.h"
#include "engine/base/Log.h"
#include "engine/text/ScriptRuns.h"

namespace engine {
namespace {

// A piece of one line: a run of one script within one word (or the spaces after it).
struct Piece {
  std::string text;
  TTF_Font* font = nullptr;
  int width = 0;
};
struct Line {
  std::vector<Piece> pieces;
  int width = 0;
};

// `latin` doubles as the fallback for Gurmukhi runs when there is no Gurmukhi font. Build fills it
// with the Gurmukhi font when the Latin one is missing.
struct Fonts {
  TTF_Font* latin;
  TTF_Font* gurmukhi;
  TTF_Font* For(Script s) const { return s == Script::Gurmukhi && gurmukhi ? gurmukhi : latin; }
};

int Width(TTF_Font* font, const std::string& s) {
  int w = 0, h = 0;
  // Empty text, a missing font or a failed measurement counts as zero width, so layout carries on
  // without that piece.
  if (s.empty() || !font || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// ---- measuring pieces: a paragraph as words (each with its trailing spaces) of script pieces
struct Word {
  std::vector<Piece> pieces;  // the word's letters
  Piece space;                // the spaces after it (measured in the last piece's font)
  int width = 0;
};

// Script runs, with the characters the Gurmukhi font lacks (punctuation it has no glyph for,
// digits, symbols) handed to the Latin font.
std::vector<ScriptRun> FontRuns(const std::string& paragraph, const Fonts& fonts) {
  std::vector<ScriptRun> out;
  for (const ScriptRun& run : SplitByScript(paragraph)) {
    // Without a Gurmukhi font there is no glyph set to check against, and Fonts::For sends the run
    // to the Latin font anyway.
    if (run.script != Script::Gurmukhi || !fonts.gurmukhi) {
      out.push_back(run);
      continue;
    }
    std::size_t i = run.begin;
    while (i < run.end) {
      const std::size_t at = i;
      const char32_t c = NextCodePoint(paragraph, i);
      // Spaces and the two joiner characters stay in the Gurmukhi run whether or not the font has
      // glyphs for them, since cutting there would split text that has to be shaped together.
      const bool has = c == ' ' || c == 0x200C || c == 0x200D || TTF_GlyphIsProvided32(fonts.gurmukhi, static_cast<Uint32>(c));
      const Script s = has ? Script::Gurmukhi : Script::Latin;
      // Extends the previous run when it touches this character and has the same script, so a
      // stretch of Gurmukhi is shaped as a whole and not letter by letter.
      if (!out.empty() && out.back().script == s && out.back().end == at) out.back().end = i;
      else out.push_back({at, i, s});
    }
  }
  return out;
}

// Only spaces end a word, not a change of script: "abਕ cd" gives one word with the pieces "ab" and
// "ਕ", then "cd". A line break therefore cannot fall between the scripts of one word.
std::vector<Word> Words(const std::string& paragraph, const Fonts& fonts) {
  std::vector<Word> words;
  const std::vector<ScriptRun> runs = FontRuns(paragraph, fonts);
  Word current;
  auto flushWord = [&] {
    // Spaces at the start of a paragraph make a word with no pieces. BreakLines puts no space on a
    // line that is still empty, so they take up no room.
    if (!current.pieces.empty() || !current.space.text.empty()) words.push_back(std::move(current));
    current = Word{};
  };
  for (const ScriptRun& run : runs) {
    TTF_Font* font = fonts.For(run.script);
    std::size_t i = run.begin;
    while (i < run.end) {
      std::size_t j = i;
      // Testing single bytes is enough, because no byte of a multi-byte UTF-8 character equals a
      // space.
      const bool space = paragraph[i] == ' ';
      while (j < run.end && (paragraph[j] == ' ') == space) ++j;
      std::string part = paragraph.substr(i, j - i);
      if (space) {
        current.space = {std::move(part), font, 0};
        current.space.width = Width(font, current.space.text);
        flushWord();
      } else {
        if (!current.space.text.empty()) flushWord();
        Piece p{std::move(part), font, 0};
        p.width = Width(font, p.text);
        current.width += p.width;
        current.pieces.push_back(std::move(p));
      }
      i = j;
    }
  }
  flushWord();
  return words;
}

// ---- breaking lines: greedy, a word that alone is too wide gets a line of its own
void BreakLines(const std::vector<Word>& words, float wrap, std::vector<Line>& lines) {
  Line line;
  int pendingSpace = 0;
  Piece pendingSpacePiece;
  for (const Word& w : words) {
    // With a wrap of 100, a line of 60, a space of 5 and a word of 40, the sum is 105, so the word
    // starts a new line and the space is dropped. The check for an empty line lets an overlong
    // word be placed without leaving a blank line before it.
    if (wrap > 0 && !line.pieces.empty() && line.width + pendingSpace + w.width > wrap) {
      lines.push_back(std::move(line));
      line = Line{};
      pendingSpace = 0;
    }
    if (pendingSpace > 0 && !line.pieces.empty()) {
      line.pieces.push_back(pendingSpacePiece);
      line.width += pendingSpace;
    }
    for (const Piece& p : w.pieces) line.pieces.push_back(p);
    line.width += w.width;
    // The space is held back until another word follows on the same line. Trailing spaces thus
    // never count in a line's width, and right-aligned lines end at their last letters.
    pendingSpacePiece = w.space;
    pendingSpace = w.space.width;
  }
  // Pushed even when empty, so a blank paragraph keeps its line.
  lines.push_back(std::move(line));
}

// ---- composing the image
SDL_Surface* Compose(const std::vector<Line>& lines, const Fonts& fonts, HorizontalAlign align, int lineHeight,
                     int ascent, int& width) {
  // Starts at 1 so that text whose lines are all empty still gets a valid surface.
  width = 1;
  for (const Line& l : lines) width = std::max(width, l.width);
  const int height = std::max(1, lineHeight * static_cast<int>(lines.size()));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  // Transparent white, not black: the colour stays white all over and only alpha varies, so soft
  // glyph edges take a tint without a dark rim.
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  const SDL_Color white{255, 255, 255, 255};
  int y = 0;
  for (const Line& l : lines) {
    // Each line is placed within the widest one: a line of 60 in a width of 100 starts at 0, 40 or
    // 20 for Left, Right or Center.
    int x = align == HorizontalAlign::Left ? 0 : align == HorizontalAlign::Right ? width - l.width : (width - l.width) / 2;
    for (const Piece& p : l.pieces) {
      if (!p.font || p.text.empty()) continue;
      if (p.text.find_first_not_of(' ') != std::string::npos) {
        // With a common ascent of 30, a font whose own ascent is 24 is drawn 6 pixels lower. If
        // rendering fails the piece is left out, but `x` still advances, so the rest keeps its
        // place.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(p.font, p.text.c_str(), white)) {
          // Baselines line up across the fonts of a line.
          SDL_Rect at{x, y + ascent - TTF_FontAscent(p.font), s->w, s->h};
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);  // white over white: alpha adds up where glyphs touch
          SDL_BlitSurface(s, nullptr, out, &at);
          SDL_FreeSurface(s);
        }
      }
      x += p.width;
    }
    y += lineHeight;
  }
  (void)fonts;
  return out;
}

// Written into `k`, whose memory is kept from call to call: a text drawn every frame is looked
// up without an allocation.
void CacheKey(const std::string& text, const TextStyle& s, std::string& k) {
  k.assign(text);
  k += '\x1f';
  char style[160];
  // Fonts enter the key by address. The wrap width is rounded, so 400.2 and 400.4 share one image.
  std::snprintf(style, sizeof style, "%d:%d:%ld:%g:%s:%ju:%ju", s.pixelSize, static_cast<int>(s.align),
                std::lround(s.wrapWidth), static_cast<double>(s.lineSpacing), s.bold ? "b" : "r",
                static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(s.latinFont.get())),
                static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(s.gurmukhiFont.get())));
  k += style;
}

}  // namespace

TextService& TextService::Instance() {
  static TextService service;
  return service;
}

void TextService::SetDefaultFonts(std::shared_ptr<Font> latin, std::shared_ptr<Font> latinBold,
                                  std::shared_ptr<Font> gurmukhi, std::shared_ptr<Font> gurmukhiBold) {
  latin_ = std::move(latin);
  // Without a bold font the regular one serves, which is why the regular member has to be assigned
  // first.
  latinBold_ = latinBold ? std::move(latinBold) : latin_;
  gurmukhi_ = std::move(gurmukhi);
  gurmukhiBold_ = gurmukhiBold ? std::move(gurmukhiBold) : gurmukhi_;
  ClearCache();
}

void TextService::LoadDefaultFonts(AssetDatabase& db) {
  // Does nothing once both regular fonts are set, so fonts given earlier through SetDefaultFonts
  // stay.
  if (latin_ && gurmukhi_) return;
  std::string e1, e2;
  auto latin = db.Load<Font>("fonts/Andika-Regular.ttf", &e1);
  auto gurmukhi = db.Load<Font>("fonts/NotoSansGurmukhi-Regular.ttf", &e2);
  if (!latin) LogWarning("text: the Latin font is missing (" + e1 + ")");
  if (!gurmukhi) LogWarning("text: the Gurmukhi font is missing (" + e2 + ")");
  SetDefaultFonts(latin, db.Load<Font>("fonts/Andika-Bold.ttf"), gurmukhi, db.Load<Font>("fonts/NotoSansGurmukhi-Bold.ttf"));
}

void TextService::ClearCache() {
  // The map holds iterators into the list, so the two must be emptied together. The version then
  // tells each TextAsked that its remembered answer is out of date.
  lru_.clear();
  cache_.clear();
  ++cacheVersion_;
}

// Does not return null: on failure the image comes back without a texture, and Render caches it
// like any other.
std::shared_ptr<TextImage> TextService::Build(const std::string& text, const TextStyle& style) {
  auto image = std::make_shared<TextImage>();
  if (text.empty()) return image;
  Font* latin = style.latinFont ? style.latinFont.get() : (style.bold ? latinBold_ : latin_).get();
  Font* gurmukhi = style.gurmukhiFont ? style.gurmukhiFont.get() : (style.bold ? gurmukhiBold_ : gurmukhi_).get();
  if (!latin && !gurmukhi) return image;
  const Fonts fonts{latin ? latin->At(style.pixelSize, "Latn") : nullptr, gurmukhi ? gurmukhi->At(style.pixelSize, "Guru") : nullptr};
  // From here `latin` is set if either font could be opened, so a single test covers having none.
  const Fonts usable{fonts.latin ? fonts.latin : fonts.gurmukhi, fonts.gurmukhi};
  if (!usable.latin) return image;

  std::vector<Line> lines;
  std::size_t start = 0;
  // Each '\n' ends a paragraph that is wrapped on its own. "a\n" gives two lines, the second one
  // empty.
  for (;;) {
    const std::size_t nl = text.find('\n', start);
    BreakLines(Words(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start), usable), style.wrapWidth, lines);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  // Both fonts count even if the text uses one script, so line height and baseline do not jump
  // when the other script appears.
  int skip = 0, ascent = 0;
  for (TTF_Font* f : {usable.latin, usable.gurmukhi})
    if (f) {
      skip = std::max(skip, TTF_FontLineSkip(f));
      ascent = std::max(ascent, TTF_FontAscent(f));
    }
  // A skip of 40 with a spacing of 1.5 gives 60. The floor of 1 keeps the height usable as a
  // divisor, as in TextMesh.
  const int lineHeight = std::max(1, static_cast<int>(std::lround(skip * style.lineSpacing)));
  int width = 0;
  SDL_Surface* s = Compose(lines, usable, style.align, lineHeight, ascent, width);
  if (!s) return image;
  image->size = {static_cast<float>(s->w), static_cast<float>(s->h)};
  image->lineCount = static_cast<int>(lines.size());
  image->lineHeight = static_cast<float>(lineHeight);
  image->texture = Texture::FromSurface(s, "text");
  ++renderCount_;
  return image;
}

std::shared_ptr<const TextImage> TextService::Render(const std::string& text, const TextStyle& style) {
  CacheKey(text, style, key_);
  const std::string& key = key_;
  if (auto it = cache_.find(key); it != cache_.end()) {
    // Moves the entry to the front as most recently used. Splicing relinks the node without
    // copying, so the iterator in the map stays valid.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->second;
  }
  std::shared_ptr<const TextImage> image = Build(text, style);
  // The list stores its own copy of the key, since the buffer is overwritten by the next call.
  lru_.emplace_front(key, image);
  cache_[key] = lru_.begin();
  while (lru_.size() > kCacheEntries) {
    // The map entry goes first, because its key is read from the list node that is about to be
    // removed. Anyone still holding the evicted image keeps it alive through the shared pointer.
    cache_.erase(lru_.back().first);
    lru_.pop_back();
  }
  return image;
}

}  // namespace engine
