// PngWriter: a frame written as a PNG file quickly — light compression, as a screenshot is
// looked at once or compared by pixels, and a headless run's time is mostly the game's own; the
// rows are packed in bands on the worker threads.
#pragma once

#include <string>

struct SDL_Surface;

namespace engine {

// Writes 32-bit ARGB pixels as an 8-bit RGBA PNG; false with `error` naming the file.
bool WritePng(const SDL_Surface& pixels, const std::string& path, std::string& error);

}  // namespace engine
