// The raster cache's files: naming, checking, packing.
#include "engine/assets/RasterCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/assets/PixelMemory.h"
#include "engine/base/Hash.h"
#include "engine/base/PackedFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr PackedMagic kMagic = {'Q', 'B', 'R', 'A', 'S', 'T', '1', '\n'};
constexpr std::uint64_t kKeySeed = 0;
constexpr int kMaxSide = 16384;

// The size asked for is the key (info 0, 1); the rasteriser may round the picture it makes by a
// pixel (info 2, 3: the size made).
bool Near(std::uint32_t made, int asked) { return made >= 1 && made <= static_cast<std::uint32_t>(asked) + 2 && made + 2 >= static_cast<std::uint32_t>(asked); }

std::size_t PixelBytes(int width, int height) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }

}  // namespace

fs::path RasterCache::DefaultFolder() { return CacheFolder("rasters"); }

const RasterCache& RasterCache::Shared() {
  // Never destroyed: worker jobs still finishing while the process exits may use it.
  static const RasterCache* cache = new RasterCache(DefaultFolder());
  return *cache;
}

RasterCache::RasterCache(fs::path folder) : folder_(std::move(folder)) {}

fs::path RasterCache::EntryPath(std::string_view source, int width, int height) const {
  // The rasteriser's version is part of the key: a new one may draw differently.
  const SDL_version* v = IMG_Linked_Version();
  char name[96];
  std::snprintf(name, sizeof name, "%016llx-%dx%d-%d.%d.%d.lz4",
                static_cast<unsigned long long>(Hash64(source.data(), source.size(), kKeySeed)), width, height,
                v->major, v->minor, v->patch);
  return folder_ / name;
}

SDL_Surface* RasterCache::Read(std::string_view source, int width, int height) const {
  if (folder_.empty() || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  PackedReader entry(EntryPath(source, width, height), source, kMagic);
  const PackedInfo& info = entry.info();
  if (!entry.ok() || info[0] != static_cast<std::uint32_t>(width) || info[1] != static_cast<std::uint32_t>(height) ||
      !Near(info[2], width) || !Near(info[3], height))
    return nullptr;
  const int w = static_cast<int>(info[2]), h = static_cast<int>(info[3]);
  SDL_Surface* s = NewPixels(w, h);
  if (!s) return nullptr;
  // Every byte is written, or the entry is refused: the uncleared memory never shows.
  if (!entry.ReadInto(s->pixels, PixelBytes(w, h), true)) {
    SDL_FreeSurface(s);
    return nullptr;
  }
  return s;
}

void RasterCache::Write(std::string_view source, int width, int height, const SDL_Surface& pixels) const {
  if (folder_.empty() || pixels.format->format != SDL_PIXELFORMAT_ARGB8888 || width > kMaxSide || height > kMaxSide ||
      !Near(static_cast<std::uint32_t>(pixels.w), width) || !Near(static_cast<std::uint32_t>(pixels.h), height))
    return;
  const std::size_t row = static_cast<std::size_t>(pixels.w) * 4, bytes = PixelBytes(pixels.w, pixels.h);
  std::vector<char> rows;
  const char* data = static_cast<const char*>(pixels.pixels);
  if (static_cast<std::size_t>(pixels.pitch) != row) {
    rows.resize(bytes);
    for (int y = 0; y < pixels.h; ++y)
      std::memcpy(rows.data() + static_cast<std::size_t>(y) * row, data + static_cast<std::size_t>(y) * pixels.pitch, row);
    data = rows.data();
  }
  const PackedInfo info = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height),
                           static_cast<std::uint32_t>(pixels.w), static_cast<std::uint32_t>(pixels.h)};
  WritePacked(EntryPath(source, width, height), source, kMagic, info, data, bytes, true);
}

}  // namespace engine
