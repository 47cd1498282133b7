// Sprite and texture loaders for SVG and PNG files, with the ".sprite.json" sidecar.
#include "engine/assets/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <iterator>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/registry/Json.h"

namespace engine {
namespace {

bool EndsWith(const std::string& s, const char* end) {
  const std::string e(end);
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

std::shared_ptr<Texture> LoadTextureFile(const std::filesystem::path& full, const std::string& path, std::string& error) {
  std::ifstream in(full, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    error = "cannot be read";
    return nullptr;
  }
  if (EndsWith(path, ".svg")) return SvgTexture::FromBytes(std::move(bytes), path, error);
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = IMG_Load_RW(rw, 1);
  if (!s) {
    error = std::string("not an image that can be read (") + IMG_GetError() + ")";
    return nullptr;
  }
  return Texture::FromSurface(s, path);
}

// Reads "<file>.sprite.json" when there is one; a broken sidecar is a fault of the sprite.
bool ReadSidecar(AssetDatabase& db, const std::string& path, Sprite& sprite, std::string& error) {
  const std::string sidecar = path + ".sprite.json";
  std::string why;
  const std::filesystem::path full = db.Resolve(sidecar, &why);
  if (full.empty()) return true;
  Json j = ReadJsonFile(full, why);
  if (j.is_discarded() || !j.is_object()) {
    error = sidecar + ": " + (why.empty() ? "expected an object" : why);
    return false;
  }
  if (auto it = j.find("pixelsPerUnit"); it != j.end()) {
    float ppu = 0;
    if (!JsonFloat(*it, ppu) || ppu <= 0) {
      error = sidecar + ": pixelsPerUnit: expected a number above 0";
      return false;
    }
    sprite.pixelsPerUnit = ppu;
  }
  if (auto it = j.find("pivot"); it != j.end()) {
    Vec2 pivot;
    if (!it->is_array() || it->size() != 2 || !JsonFloat((*it)[0], pivot.x) || !JsonFloat((*it)[1], pivot.y)) {
      error = sidecar + ": pivot: expected [x, y]";
      return false;
    }
    sprite.pivot = pivot;
  }
  return true;
}

std::shared_ptr<Sprite> PlaceholderSprite(std::string_view path) {
  auto tex = Texture::Placeholder(std::string(path));
  auto s = Sprite::Create(tex, static_cast<float>(tex->width()));
  s->path = std::string(path);
  return s;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float pixelsPerUnit, Vec2 pivot) {
  auto s = std::make_shared<Sprite>();
  s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  s->texture = std::move(texture);
  s->pixelsPerUnit = pixelsPerUnit;
  s->pivot = pivot;
  return s;
}

void RegisterSpriteLoaders(AssetDatabase& db) {
  db.RegisterLoader<Texture>({}, [](AssetDatabase&, const std::filesystem::path& full, const std::string& path,
                                    std::string& error) { return LoadTextureFile(full, path, error); });
  db.RegisterLoader<Sprite>(
      {"*.svg", "*.png"},
      [](AssetDatabase& d, const std::filesystem::path&, const std::string& path, std::string& error) -> std::shared_ptr<Sprite> {
        // A file that cannot be read was reported by the texture's fallback; its placeholder
        // stands in at one world unit.
        auto tex = d.Load<Texture>(path);
        if (!tex) {
          error = "cannot be read";
          return nullptr;
        }
        auto sprite = tex->isPlaceholder() ? Sprite::Create(tex, static_cast<float>(tex->width())) : Sprite::Create(tex);
        sprite->path = path;
        if (tex->isPlaceholder()) return sprite;
        if (!ReadSidecar(d, path, *sprite, error)) return nullptr;
        return sprite;
      });
  db.SetFallback<Sprite>(PlaceholderSprite);
  db.SetFallback<Texture>([](std::string_view path) { return Texture::Placeholder(std::string(path)); });
}

}  // namespace engine
