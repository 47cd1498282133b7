// Font files through SDL2_ttf, one TTF_Font per size and script.
#include "engine/assets/Font.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"

namespace engine {

// The static's initialiser runs on the first call and its result is kept, so a failed start is
// logged once and not tried again.
bool EnsureTtf() {
  static const bool ok = [] {
    if (TTF_WasInit() || TTF_Init() == 0) return true;
    LogError(std::string("text cannot be drawn: SDL2_ttf did not start (") + TTF_GetError() + ")");
    return false;
  }();
  return ok;
}

std::shared_ptr<Font> Font::FromBytes(std::vector<char> bytes, std::string name, std::string& error) {
  if (!EnsureTtf()) return error = "SDL2_ttf did not start", nullptr;
  std::shared_ptr<Font> f(new Font());
  f->name_ = std::move(name);
  f->bytes_ = std::make_shared<std::vector<char>>(std::move(bytes));
  // Opening one size is the test of the bytes; it stays in sizes_, so a later request for 16 and
  // "Latn" reuses it.
  if (!f->At(16, "Latn")) return error = std::string("not a font SDL2_ttf can read (") + TTF_GetError() + ")", nullptr;
  return f;
}

Font::~Font() {
  // Once SDL2_ttf has been shut down, its fonts can no longer be closed.
  if (!TTF_WasInit()) return;
  for (auto& [key, font] : sizes_) TTF_CloseFont(font);
}

TTF_Font* Font::At(int pixels, const char* script) {
  // A request for 0 opens size 1, and 5000 shares the entry of 1024.
  pixels = pixels < 1 ? 1 : (pixels > 1024 ? 1024 : pixels);
  // The script is set on the TTF_Font itself, so each script needs its own.
  const auto key = std::make_pair(pixels, std::string(script));
  if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
  // The bytes are read in place as glyphs are needed, so bytes_ must outlive every open font.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_->data(), static_cast<int>(bytes_->size()));
  TTF_Font* font = TTF_OpenFontRW(rw, 1, pixels);
  if (font) {
    TTF_SetFontScriptName(font, script);
    TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  }
  // A failure is stored as null too, so that size is not opened again.
  sizes_[key] = font;
  return font;
}

void RegisterFontLoader(AssetDatabase& db) {
  db.RegisterLoader<Font>({"*.ttf"}, [](AssetDatabase&, const std::filesystem::path& full, const std::string& path,
                                        std::string& error) -> std::shared_ptr<Font> {
    std::vector<char> bytes;
    if (!ReadFileBytes(full, bytes) || bytes.empty()) return error = "cannot be read", nullptr;
    return Font::FromBytes(std::move(bytes), path, error);
  });
}

}  // namespace engine
