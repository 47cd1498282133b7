// A headless world with the engine's types, a main camera at (0, 0, -10) and a software render
// device; helpers for sprites of one flat colour.
#pragma once

#include <SDL2/SDL.h>

#include <memory>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace test {

struct Rgb {
  int r, g, b;
};

// The colour at (x, y) of a 32-bit surface, y counted from the top as SDL counts.
inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
  const Uint32 p = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Uint8 r, g, b;
  SDL_GetRGB(p, s->format, &r, &g, &b);
  return {r, g, b};
}

inline std::shared_ptr<engine::Sprite> FlatSprite(Uint8 r, Uint8 g, Uint8 b, int pixels = 100) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, pixels, pixels, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  return engine::Sprite::Create(engine::Texture::FromSurface(s, "flat"));
}

class RenderFixture {
 public:
  explicit RenderFixture(engine::Vec2 screen = {200, 100}) {
    engine::RegisterEngineTypes(*w);
    w->input().SetScreenSize(screen);
    std::string error;
    device = engine::RenderDevice::CreateHeadless(static_cast<int>(screen.x), static_cast<int>(screen.y), error);
    frame = std::make_unique<engine::FrameRenderer>(*device);
    engine::GameObject* cam = w.Make("Main Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
  }

  engine::SpriteRenderer* AddSprite(const char* name, std::shared_ptr<engine::Sprite> sprite, engine::Vec3 at,
                                    engine::GameObject* parent = nullptr) {
    engine::GameObject* g = w.Make(name, parent);
    g->transform().SetLocalPosition(at);
    auto* r = g->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    return r;
  }

  TestWorld w;
  std::unique_ptr<engine::RenderDevice> device;
  std::unique_ptr<engine::FrameRenderer> frame;
  engine::Camera* camera = nullptr;
};

}  // namespace test
