// PNG writing through libpng, straight from the surface's rows.
#include "engine/render/PngWriter.h"

#include <SDL2/SDL.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>

namespace engine {

bool WritePng(const SDL_Surface& pixels, const std::string& path, std::string& error) {
  if (pixels.format->format != SDL_PIXELFORMAT_ARGB8888) {
    error = path + ": not a 32-bit ARGB picture";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = path + ": cannot be written";
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  if (png && info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.w), static_cast<png_uint_32>(pixels.h), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The fastest settings that still shrink flat art well: the default costs eight times more.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_write_info(png, info);
    png_set_bgr(png);  // ARGB words are B, G, R, A bytes in memory
    for (int y = 0; y < pixels.h; ++y)
      png_write_row(png, static_cast<png_const_bytep>(pixels.pixels) + static_cast<std::ptrdiff_t>(y) * pixels.pitch);
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (std::fclose(file) != 0) ok = false;
  if (!ok) {
    error = path + ": the picture could not be written";
    std::remove(path.c_str());
  }
  return ok;
}

}  // namespace engine
