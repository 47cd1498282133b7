// Sprite and texture loaders for SVG and PNG files, with the ".sprite.json" sidecar.
#include "engine/assets/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/base/FileBytes.h"
#include "engine/registry/Json.h"

namespace engine {
namespace {

bool EndsWith(const std::string& s, const char* end) {
  const std::string e(end);
  return s.size() >= e.size() && s.compare(s.size() - e.size(), e.size(), e) == 0;
}

// The largest picture side the game takes, in pixels: a damaged header can claim any size, and
// the decoder would ask for all of it before it finds the pixels are not there.
constexpr std::uint32_t kMaxImageSide = 8192;

// The size a PNG's header gives; false when the bytes do not start as a PNG does.
bool PngSize(const std::vector<char>& bytes, std::uint32_t& width, std::uint32_t& height) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0)
    return false;
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  width = be32(16);
  height = be32(20);
  return true;
}

std::shared_ptr<Texture> LoadTextureFile(const std::filesystem::path& full, const std::string& path, std::string& error) {
  std::vector<char> bytes;
  if (!ReadFileBytes(full, bytes)) {
    error = "cannot be read";
    return nullptr;
  }
  if (EndsWith(path, ".svg")) return SvgTexture::FromBytes(std::move(bytes), path, error);
  // The name says the type, and only that type's decoder sees the bytes: left to guess, the
  // library may take a damaged PNG for another format.
  if (!EndsWith(path, ".png")) {
    error = "not a kind of picture the game reads (.png or .svg)";
    return nullptr;
  }
  std::uint32_t w = 0, h = 0;
  if (!PngSize(bytes, w, h) || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    error = "not a PNG file";
    return nullptr;
  }
  if (w == 0 || h == 0 || w > kMaxImageSide || h > kMaxImageSide) {
    error = "a PNG of " + std::to_string(w) + " x " + std::to_string(h) + " pixels; a picture is at most " +
            std::to_string(kMaxImageSide) + " on a side";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = IMG_LoadTyped_RW(rw, 1, "PNG");
  if (!s) {
    error = std::string("not a PNG that can be read (") + IMG_GetError() + ")";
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
  db.SetPrepare<Sprite>([](Sprite& s) {
    if (s.texture) s.texture->Prepare();
  });
  db.SetPrepare<Texture>([](Texture& t) { t.Prepare(); });
  db.SetFallback<Sprite>(PlaceholderSprite);
  db.SetFallback<Texture>([](std::string_view path) { return Texture::Placeholder(std::string(path)); });
}

}  // namespace engine
