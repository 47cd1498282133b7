// PixelMemory: surfaces for rasterised art whose pixels are written in full as soon as they are
// made (decompressed from the raster cache, converted from the rasteriser), so their memory is
// not cleared first — SDL clears every new surface, and for a scene's worth of art that pass is
// what first touches (and faults in) every page, only for it all to be overwritten.
#pragma once

struct SDL_Surface;

namespace engine {

// A 32-bit ARGB surface, rows packed (pitch = width × 4), pixels not yet written; freed with
// SDL_FreeSurface as any other. Null when the size is out of range or the memory is not there.
SDL_Surface* NewPixels(int width, int height);

}  // namespace engine
