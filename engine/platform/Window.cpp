// The SDL window and renderer.
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

Vec2 Window::FitInside(Vec2 size, Vec2 bounds) {
  if (size.x <= 0 || size.y <= 0 || bounds.x <= 0 || bounds.y <= 0) return size;
  const float scale = std::min({1.f, bounds.x / size.x, bounds.y / size.y});
  return {std::round(size.x * scale), std::round(size.y * scale)};
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, bool fullscreen,
                                     std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
  // Without a display SDL may still start a driver that draws nowhere; say so instead. A driver
  // asked for by name (SDL_VIDEODRIVER, as tests do) is taken at its word.
  auto unset = [](const char* v) { const char* s = std::getenv(v); return !s || !*s; };
  if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
    error = "no display here (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return nullptr;
  }
#endif
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse is not a touch device to SDL; we map it ourselves
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display to open a window on (") + SDL_GetError() + ")";
    return nullptr;
  }
  // The usable area leaves out panels and docks; a little more room for the title bar.
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    const Vec2 fitted = FitInside({static_cast<float>(width), static_cast<float>(height)},
                                  {static_cast<float>(usable.w), static_cast<float>(usable.h) * 0.95f});
    width = static_cast<int>(fitted.x);
    height = static_cast<int>(fitted.y);
  }
  std::unique_ptr<Window> w(new Window());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    error = std::string("the window could not be opened (") + SDL_GetError() + ")";
    return nullptr;
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!w->renderer_) {
    error = std::string("no renderer for the window (") + SDL_GetError() + ")";
    return nullptr;
  }
  if (fullscreen) w->ToggleFullscreen();
  return w;
}

Window::~Window() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void Window::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

Vec2 Window::pixelSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float Window::windowToPixels() const {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  return ww > 0 ? pixelSize().x / static_cast<float>(ww) : 1;
}

}  // namespace engine
