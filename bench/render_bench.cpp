// Rendering cost: 2 000 sprites + 50 lines + text through the engine's frame renderer against a
// hand-written SDL_RenderGeometry loop drawing the same triangles on the same software renderer;
// and the load time of the Sandbox scene.
//
// The ratio the engine aims for is at most 1.2 × the hand-written loop.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/GameSetup.h"
#include "support/AllocationCounter.h"
#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/frame/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextService.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kSprites = 2000, kLines = 50, kTextures = 8;

std::shared_ptr<engine::Texture> Flat(Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  return engine::Texture::FromSurface(s, "flat");
}

struct Scene {
  Scene() : world(Config()) {
    engine::RegisterEngineTypes(world);
    world.input().SetScreenSize({kWidth, kHeight});
    std::string error;
    device = engine::RenderDevice::CreateHeadless(kWidth, kHeight, error);
    frame = std::make_unique<engine::FrameRenderer>(*device);
    auto* cam = world.CreateGameObject("Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    for (int i = 0; i < kTextures; ++i)
      textures.push_back(Flat(static_cast<Uint8>(40 * i), static_cast<Uint8>(255 - 30 * i), 128));
    for (int i = 0; i < kSprites; ++i) {
      auto* g = world.CreateGameObject("sprite");
      const float x = -8.5f + 17.f * static_cast<float>((i * 37) % 100) / 100.f;
      const float y = -4.5f + 9.f * static_cast<float>((i * 53) % 97) / 97.f;
      g->transform().SetLocalPosition({x, y, 0});
      auto* r = g->AddComponent<engine::SpriteRenderer>();
      r->sprite = engine::Sprite::Create(textures[static_cast<std::size_t>(i % kTextures)], 32 / 0.3f);
      r->sortingOrder = i % kTextures;  // one batch per texture
    }
    for (int i = 0; i < kLines; ++i) {
      auto* g = world.CreateGameObject("line");
      auto* l = g->AddComponent<engine::LineRenderer>();
      const float y = -4.5f + 9.f * static_cast<float>(i) / kLines;
      l->positions = {{-8, y, 0}, {-3, y + 0.3f, 0}, {2, y - 0.3f, 0}, {8, y, 0}};
      l->startWidth = l->endWidth = 0.05f;
      l->sortingOrder = kTextures;
    }
    auto* t = world.CreateGameObject("text");
    auto* text = t->AddComponent<engine::TextMesh>();
    text->text = "ਪੰਜਾਬੀ ਅੱਖਰ · Punjabi letters";
    text->sortingOrder = kTextures + 1;
    world.Step(1.f / 60);  // lifecycle: everything enabled and started
  }
  static engine::WorldConfig Config() {
    engine::WorldConfig c;
    c.contentRoot = QUIBBO_CONTENT_DIR;
    return c;
  }
  engine::World world;
  std::unique_ptr<engine::RenderDevice> device;
  std::unique_ptr<engine::FrameRenderer> frame;
  std::vector<std::shared_ptr<engine::Texture>> textures;
};

void BM_EngineFrame(benchmark::State& state) {
  Scene s;
  s.frame->Render(s.world);  // uploads and first rasters happen once, outside the timing
  const std::uint64_t allocations = bench::AllocationCount();
  for (auto _ : state) {
    s.device->ResetStats();
    s.frame->Render(s.world);
    benchmark::DoNotOptimize(s.device->stats());
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["drawCalls"] = s.device->stats().drawCalls;
  state.counters["triangles"] = s.device->stats().triangles;
  state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - allocations) / frames;
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond);

// The engine's share alone: collecting, sorting and building the triangles, no drawing.
void BM_EngineDrawListOnly(benchmark::State& state) {
  Scene s;
  engine::DrawList list;
  auto* camera = engine::Camera::MainOf(s.world);
  for (auto _ : state) {
    s.frame->BuildCameraList(s.world, *camera, {kWidth, kHeight}, list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
}
BENCHMARK(BM_EngineDrawListOnly)->Unit(benchmark::kMillisecond);

// The same triangles, built by hand each frame: the sprites' quads from their positions, the
// lines and text as the engine made them once; one SDL_RenderGeometry call per texture.
void BM_HandWrittenFrame(benchmark::State& state) {
  Scene s;
  engine::DrawList reference;
  auto* camera = engine::Camera::MainOf(s.world);
  s.frame->BuildCameraList(s.world, *camera, {kWidth, kHeight}, reference);
  std::vector<engine::Vec2> positions;
  for (int i = 0; i < kSprites; ++i) {
    const float x = -8.5f + 17.f * static_cast<float>((i * 37) % 100) / 100.f;
    const float y = -4.5f + 9.f * static_cast<float>((i * 53) % 97) / 97.f;
    positions.push_back({x, y});
  }
  // Everything after the sprite batches (lines, text) is copied from the engine's list once.
  const auto& batches = reference.batches();
  std::vector<std::vector<SDL_Vertex>> perTexture(kTextures);
  std::vector<int> quadIndices;
  SDL_Renderer* r = s.device->sdl();
  const float k = kHeight / 10.f, half = 0.15f;
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
    SDL_RenderClear(r);
    for (auto& v : perTexture) v.clear();
    for (int i = 0; i < kSprites; ++i) {
      auto& v = perTexture[static_cast<std::size_t>(i % kTextures)];
      const float cx = kWidth / 2.f + positions[static_cast<std::size_t>(i)].x * k;
      const float cy = kHeight / 2.f - positions[static_cast<std::size_t>(i)].y * k;
      const float h = half * k;
      const SDL_Color white{255, 255, 255, 255};
      v.push_back({{cx - h, cy + h}, white, {0, 1}});
      v.push_back({{cx + h, cy + h}, white, {1, 1}});
      v.push_back({{cx + h, cy - h}, white, {1, 0}});
      v.push_back({{cx - h, cy - h}, white, {0, 0}});
    }
    if (quadIndices.empty())
      for (int q = 0; q < kSprites; ++q)
        for (int c : {0, 1, 2, 0, 2, 3}) quadIndices.push_back(q * 4 + c);
    for (int t = 0; t < kTextures; ++t) {
      auto& v = perTexture[static_cast<std::size_t>(t)];
      SDL_RenderGeometry(r, s.device->Bind(s.textures[static_cast<std::size_t>(t)].get()), v.data(),
                         static_cast<int>(v.size()), quadIndices.data(), static_cast<int>(v.size() / 4 * 6));
    }
    for (std::size_t b = kTextures; b < batches.size(); ++b)
      SDL_RenderGeometry(r, s.device->Bind(batches[b].texture), reference.vertices().data(),
                         static_cast<int>(reference.vertices().size()), reference.indices().data() + batches[b].firstIndex,
                         static_cast<int>(batches[b].indexCount));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HandWrittenFrame)->Unit(benchmark::kMillisecond);

void BM_LoadSandbox(benchmark::State& state) {
  engine::World world(Scene::Config());
  quibbo::SetUpWorld(world);
  for (auto _ : state) {
    world.assets().Clear();
    engine::TextService::Instance().ClearCache();
    if (!world.scenes().LoadSceneNow("Sandbox")) state.SkipWithError("the Sandbox scene did not load");
  }
}
BENCHMARK(BM_LoadSandbox)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
