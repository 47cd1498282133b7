// Window: the game's SDL window and its renderer — resizable, high-DPI aware, vsync'd, with a
// fullscreen toggle (F11 in the main loop). Falls back to SDL's software renderer when no
// accelerated one starts.
#pragma once

#include <memory>
#include <string>

#include "engine/base/Math.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class Window {
 public:
  // Null with `error` set when there is no display or SDL's video cannot start. A size larger
  // than the display's usable area is scaled down to fit it, keeping its shape.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height, bool fullscreen,
                                      std::string& error);
  // `size` scaled down (never up) to fit inside `bounds`, keeping its shape.
  static Vec2 FitInside(Vec2 size, Vec2 bounds);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* sdl() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  // The renderer's output in pixels (larger than the window's size on high-DPI screens).
  Vec2 pixelSize() const;
  // Pixels per window coordinate, for mouse positions.
  float windowToPixels() const;

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool fullscreen_ = false;
};

}  // namespace engine
