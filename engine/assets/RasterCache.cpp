// The raster cache's files: naming, checking, packing.
#include "engine/assets/RasterCache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <lz4.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/PixelMemory.h"
#include "engine/base/Hash.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr char kMagic[8] = {'Q', 'B', 'R', 'A', 'S', 'T', '1', '\n'};
constexpr std::uint64_t kKeySeed = 0, kCheckSeed = 0x5eed5eedull;
constexpr int kMaxSide = 16384;

// The size asked for is the key; the rasteriser may round the picture it makes by a pixel.
struct Header {
  char magic[8];
  std::uint32_t askedWidth, askedHeight, width, height;
  std::uint64_t sourceSize, sourceCheck;
  std::uint64_t packedSize, packedCheck;
};
static_assert(sizeof(Header) == 56);

bool Near(std::uint32_t made, int asked) { return made >= 1 && made <= static_cast<std::uint32_t>(asked) + 2 && made + 2 >= static_cast<std::uint32_t>(asked); }

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

std::size_t PixelBytes(int width, int height) { return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4; }

}  // namespace

fs::path RasterCache::DefaultFolder() {
  if (const char* own = std::getenv("QUIBBO_CACHE")) return own;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) return fs::path(xdg) / "quibbo" / "rasters";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "quibbo" / "rasters";
  return {};
}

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
  File f(std::fopen(EntryPath(source, width, height).c_str(), "rb"));
  if (!f) return nullptr;
  Header h{};
  if (std::fread(&h, sizeof h, 1, f.get()) != 1 || std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 ||
      h.askedWidth != static_cast<std::uint32_t>(width) || h.askedHeight != static_cast<std::uint32_t>(height) ||
      !Near(h.width, width) || !Near(h.height, height))
    return nullptr;
  const int w = static_cast<int>(h.width), ht = static_cast<int>(h.height);
  const std::size_t bytes = PixelBytes(w, ht);
  if (h.sourceSize != source.size() || h.sourceCheck != Hash64(source.data(), source.size(), kCheckSeed) ||
      h.packedSize == 0 || h.packedSize > static_cast<std::uint64_t>(LZ4_compressBound(static_cast<int>(bytes))))
    return nullptr;
  std::vector<char> packed(h.packedSize + 1);
  // Exactly packedSize bytes follow the header: one more means the file is not this entry.
  if (std::fread(packed.data(), 1, packed.size(), f.get()) != h.packedSize ||
      Hash64(packed.data(), h.packedSize, kCheckSeed) != h.packedCheck)
    return nullptr;
  SDL_Surface* s = NewPixels(w, ht);
  if (!s) return nullptr;
  // Every byte is written, or the entry is refused: the uncleared memory never shows.
  if (LZ4_decompress_safe(packed.data(), static_cast<char*>(s->pixels), static_cast<int>(h.packedSize),
                          static_cast<int>(bytes)) != static_cast<int>(bytes)) {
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
  std::vector<char> packed(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(bytes))));
  const int packedSize = LZ4_compress_default(data, packed.data(), static_cast<int>(bytes), static_cast<int>(packed.size()));
  if (packedSize <= 0) return;
  Header h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.askedWidth = static_cast<std::uint32_t>(width);
  h.askedHeight = static_cast<std::uint32_t>(height);
  h.width = static_cast<std::uint32_t>(pixels.w);
  h.height = static_cast<std::uint32_t>(pixels.h);
  h.sourceSize = source.size();
  h.sourceCheck = Hash64(source.data(), source.size(), kCheckSeed);
  h.packedSize = static_cast<std::uint64_t>(packedSize);
  h.packedCheck = Hash64(packed.data(), h.packedSize, kCheckSeed);

  std::error_code ec;
  fs::create_directories(folder_, ec);
  const fs::path final = EntryPath(source, width, height);
  // Unique per process and thread: two runs (or two workers) may write the same entry at once.
  fs::path temp = final;
  temp += "." + std::to_string(::getpid()) + "-" + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".tmp";
  bool ok = false;
  if (File f{std::fopen(temp.c_str(), "wb")}) {
    ok = std::fwrite(&h, sizeof h, 1, f.get()) == 1 && std::fwrite(packed.data(), 1, h.packedSize, f.get()) == h.packedSize;
    ok = std::fclose(f.release()) == 0 && ok;
  }
  if (ok) fs::rename(temp, final, ec);
  if (!ok || ec) fs::remove(temp, ec);
}

}  // namespace engine
