// RasterCache: rasterised SVG pixels kept between runs, so a scene's art is read back instead of
// drawn again at every start. One file per picture and pixel size, keyed by the SVG's bytes (so
// an edited file is a new entry), the pixel size and the rasteriser's version.
//
// Folder: $QUIBBO_CACHE when set (tests use a temporary one; an empty value turns the cache
// off), else $XDG_CACHE_HOME/quibbo/rasters, else ~/.cache/quibbo/rasters.
//
// Entry: a packed file (engine/base/PackedFile.h) of the pixels packed with LZ4, its numbers the
// size asked for and the size made. An entry that fails any check (short, damaged, another
// format, a hash collision) is ignored and written anew.
#pragma once

#include <filesystem>
#include <string_view>

struct SDL_Surface;

namespace engine {

class RasterCache {
 public:
  // The folder from the environment (see above); empty when the cache is off.
  static std::filesystem::path DefaultFolder();
  // The cache in DefaultFolder(), looked up once per process.
  static const RasterCache& Shared();

  explicit RasterCache(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }

  // The stored pixels of `source` rasterised for width × height (the rasteriser may have made a
  // pixel more), as a new 32-bit ARGB surface (the caller frees it), or null when there is no
  // sound entry.
  SDL_Surface* Read(std::string_view source, int width, int height) const;
  // Stores ARGB pixels of `source` made for width × height; failures only cost the next run time.
  void Write(std::string_view source, int width, int height, const SDL_Surface& pixels) const;

  // The entry's file (for tests and tools).
  std::filesystem::path EntryPath(std::string_view source, int width, int height) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
