// PixelMemory: the memory behind rasterised art's pixels. Every pixel is written as soon as it
// is made (decompressed from the raster cache or converted from the rasteriser), so the memory
// is not cleared first; large pictures get memory of their own, aligned so the system can back
// it with huge pages — a picture of many megabytes then costs a few page faults instead of
// thousands, which is most of what reading a scene's art from the cache costs.
#pragma once

#include <memory>

struct SDL_Surface;

namespace engine {

// Frees any surface, with the memory NewPixels gave it.
void FreePixels(SDL_Surface* surface);

struct PixelsFree {
  void operator()(SDL_Surface* s) const { FreePixels(s); }
};
using Pixels = std::unique_ptr<SDL_Surface, PixelsFree>;

// A 32-bit ARGB surface whose pixels are not yet written (rows packed, pitch = width × 4), or
// null when the memory is not there.
Pixels NewPixels(int width, int height);

}  // namespace engine
