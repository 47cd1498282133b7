// Uncleared pixel memory, owned by its surface.
#include "engine/assets/PixelMemory.h"

#include <SDL2/SDL.h>

#include <cstddef>

namespace engine {

SDL_Surface* NewPixels(int width, int height) {
  constexpr int kMaxSide = 16384;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
  void* pixels = SDL_malloc(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  if (!pixels) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    SDL_free(pixels);
    return nullptr;
  }
  // The surface owns the memory now: SDL_FreeSurface frees a surface's pixels with SDL_free
  // unless they are marked as the caller's.
  s->flags &= ~SDL_PREALLOC;
  return s;
}

}  // namespace engine
