// Rendering, on SDL's software renderer:
//   - a frame of 2 000 sprites, 50 lines and a text, at 1×, 4× and 16× the sprites: through the
//     engine's frame renderer, and through a hand-written loop of SDL calls drawing the same
//     pictures the same way with the same blending, apart and side by side; the engine's draw-list
//     build alone;
//   - every shipped scene in a steady frame, side by side: through the engine, and as a raw replay
//     of the very calls the engine made to SDL for that frame (recorded once), with nothing of the
//     engine in between; and the heap allocations the engine's drawing makes per frame over frames 300–600
//     of the scene running. What SDL allocates inside its own drawing calls is not counted as
//     the engine's (engine::RenderDevice::WatchSdlCalls); it is shown apart, as counted over a
//     raw replay of one frame.
//
// Goals: the engine's frame at most 1.05 × its raw twin in every scene; no allocation per frame.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/EngineTypes.h"
#include "engine/assets/SvgRasterizer.h"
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
#include "support/AllocationCounter.h"
#include "support/BenchSummary.h"
#include "support/PairedFrames.h"
#include "support/ShippedScenes.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720, kSprites = 2000, kLines = 50, kTextures = 8;

engine::WorldConfig Config() {
  engine::WorldConfig c;
  c.contentRoot = QUIBBO_CONTENT_DIR;
  return c;
}

std::shared_ptr<engine::Texture> Flat(Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
  return engine::Texture::FromSurface(s, "flat");
}

engine::Vec2 SpriteAt(int i) {
  return {-8.5f + 17.f * static_cast<float>((i * 37) % 100) / 100.f, -4.5f + 9.f * static_cast<float>((i * 53) % 97) / 97.f};
}

struct Sprites {
  explicit Sprites(int count) : world(Config()), count(count) {
    engine::RegisterEngineTypes(world);
    world.input().SetScreenSize({kWidth, kHeight});
    std::string error;
    device = engine::RenderDevice::CreateHeadless(kWidth, kHeight, error);
    device->WatchSdlCalls({bench::PauseCounting, bench::ResumeCounting});
    frame = std::make_unique<engine::FrameRenderer>(*device);
    auto* cam = world.CreateGameObject("Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    for (int i = 0; i < kTextures; ++i)
      textures.push_back(Flat(static_cast<Uint8>(40 * i), static_cast<Uint8>(255 - 30 * i), 128));
    for (int i = 0; i < count; ++i) {
      auto* g = world.CreateGameObject("sprite");
      g->transform().SetLocalPosition({SpriteAt(i).x, SpriteAt(i).y, 0});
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
  engine::World world;
  int count;
  std::unique_ptr<engine::RenderDevice> device;
  std::unique_ptr<engine::FrameRenderer> frame;
  std::vector<std::shared_ptr<engine::Texture>> textures;
};

void EngineFrame(benchmark::State& state) {
  Sprites s(kSprites * static_cast<int>(state.range(0)));
  s.frame->Render(s.world);  // uploads and first rasters happen once, outside the timing
  const std::uint64_t allocations = bench::AllocationCount();
  for (auto _ : state) {
    s.device->ResetStats();
    s.frame->Render(s.world);
    benchmark::DoNotOptimize(s.device->stats());
  }
  // Counted before the counters are set: each new counter is a node of the library's own map.
  const std::uint64_t counted = bench::AllocationCount() - allocations;
  state.counters["drawCalls"] = s.device->stats().drawCalls;
  state.counters["triangles"] = s.device->stats().triangles;
  state.counters["allocs/frame"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
}
BENCHMARK(EngineFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// The engine's share alone: collecting, sorting and building the triangles, no drawing.
void EngineDrawListOnly(benchmark::State& state) {
  Sprites s(kSprites * static_cast<int>(state.range(0)));
  engine::DrawList list;
  auto* camera = engine::Camera::MainOf(s.world);
  for (auto _ : state) {
    s.frame->BuildCameraList(s.world, *camera, {kWidth, kHeight}, list);
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["us/sprite"] = benchmark::Counter(static_cast<double>(s.count) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(EngineDrawListOnly)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// The same frame by hand: the sprites from their positions as SDL's software renderer draws
// upright pictures fastest, one SDL_RenderCopy each, unblended as they are opaque (the engine
// copies them so too, see engine/render/RectCopy.h), covering the pixels the engine's copies
// cover; the lines and text as the engine made their triangles once, one SDL_RenderGeometry
// call per texture, blended as the engine blends (plain-colour triangles too, which SDL would
// otherwise copy opaque).
struct HandFrame {
  explicit HandFrame(Sprites& s) : s(s) {
    auto* camera = engine::Camera::MainOf(s.world);
    s.frame->BuildCameraList(s.world, *camera, {kWidth, kHeight}, reference);
  }
  void Draw() {
    const auto& batches = reference.batches();
    SDL_Renderer* r = s.device->sdl();
    const float k = kHeight / 10.f, half = 0.15f;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
    SDL_RenderClear(r);
    for (int t = 0; t < kTextures; ++t) {
      SDL_Texture* texture = s.device->Bind(s.textures[static_cast<std::size_t>(t)].get());
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);  // the flat pictures are opaque
      for (int i = t; i < s.count; i += kTextures) {
        const float cx = kWidth / 2.f + SpriteAt(i).x * k, cy = kHeight / 2.f - SpriteAt(i).y * k, h = half * k;
        const int x0 = static_cast<int>(std::floor(cx - h)), y0 = static_cast<int>(std::floor(cy - h));
        const SDL_Rect to{x0, y0, static_cast<int>(std::floor(cx + h)) - x0, static_cast<int>(std::floor(cy + h)) - y0};
        SDL_RenderCopy(r, texture, nullptr, &to);
      }
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    for (std::size_t b = kTextures; b < batches.size(); ++b)
      SDL_RenderGeometry(r, s.device->Bind(batches[b].texture), reference.vertices().data(),
                         static_cast<int>(reference.vertices().size()), reference.indices().data() + batches[b].firstIndex,
                         static_cast<int>(batches[b].indexCount));
    benchmark::ClobberMemory();
  }
  Sprites& s;
  engine::DrawList reference;
};

void HandWrittenFrame(benchmark::State& state) {
  Sprites s(kSprites * static_cast<int>(state.range(0)));
  HandFrame hand(s);
  for (auto _ : state) hand.Draw();
}
BENCHMARK(HandWrittenFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

// Both frames of the same sprites, side by side, at the size of the row (bench/support/PairedFrames.h
// says why no larger): the twin draws to the device the engine draws to.
void PairedFrame(benchmark::State& state) {
  Sprites s(kSprites * static_cast<int>(state.range(0)));
  s.frame->Render(s.world);
  HandFrame hand(s);
  bench::PairedFrames(state, [&] { s.frame->Render(s.world); }, [&] { hand.Draw(); });
}
BENCHMARK(PairedFrame)->Arg(1)->Unit(benchmark::kMillisecond);

// A shipped scene run for 300 frames and then held still, with the calls of one frame recorded.
struct SceneFixture {
  explicit SceneFixture(const std::string& scene) : world(Config()) {
    quibbo::SetUpWorld(world);
    world.input().SetScreenSize({kWidth, kHeight});
    engine::SvgTexture::SetDefaultScale(kHeight / 1000.f);
    std::string error;
    device = engine::RenderDevice::CreateHeadless(kWidth, kHeight, error);
    device->WatchSdlCalls({bench::PauseCounting, bench::ResumeCounting});
    frame = std::make_unique<engine::FrameRenderer>(*device);
    loaded = world.scenes().LoadSceneNow(scene);
    // Frames 1–300 settle the scene; 301–600 count the drawing's allocations.
    world.onRender = [this](engine::World& w) {
      const std::uint64_t before = bench::AllocationCount();
      frame->Render(w);
      if (w.time().frameCount > 300) allocations += bench::AllocationCount() - before;
    };
    for (int i = 0; i < 600 && loaded; ++i) world.Step(1.f / 60);
    world.onRender = nullptr;
    device->Record(&calls);
    frame->Render(world);
    device->Record(nullptr);
  }
  engine::World world;
  std::unique_ptr<engine::RenderDevice> device;
  std::unique_ptr<engine::FrameRenderer> frame;
  std::vector<engine::DeviceCall> calls;
  std::uint64_t allocations = 0;
  bool loaded = false;
};

std::map<std::string, std::unique_ptr<SceneFixture>>& Fixtures() {
  static std::map<std::string, std::unique_ptr<SceneFixture>> fixtures;
  return fixtures;
}

SceneFixture& FixtureOf(const std::string& scene) {
  auto& f = Fixtures()[scene];
  if (!f) f = std::make_unique<SceneFixture>(scene);
  return *f;
}

void Replay(SDL_Renderer* r, const std::vector<engine::DeviceCall>& calls);

// The scene's frame through the engine against the raw replay of its calls, side by side. SDL's
// software renderer allocates inside some of its own calls: the engine's figure leaves them out,
// and their number over a raw replay of one frame is shown beside it.
void Scene(benchmark::State& state, const std::string& scene) {
  SceneFixture& f = FixtureOf(scene);
  if (!f.loaded) return state.SkipWithError("the scene did not load");
  bench::PairedFrames(
      state, [&] { f.frame->Render(f.world); },
      [&] {
        Replay(f.device->sdl(), f.calls);
        benchmark::ClobberMemory();
      });
  const std::uint64_t before = bench::AllocationCount();
  Replay(f.device->sdl(), f.calls);
  state.counters["sdl allocs/frame"] = static_cast<double>(bench::AllocationCount() - before);
  state.counters["engine allocs/frame"] = static_cast<double>(f.allocations) / 300;
}

// The recorded calls, straight to SDL.
void Replay(SDL_Renderer* r, const std::vector<engine::DeviceCall>& calls) {
  for (const engine::DeviceCall& c : calls) {
    switch (c.kind) {
      case engine::DeviceCall::Kind::Target:
        SDL_SetRenderTarget(r, c.texture);
        break;
      case engine::DeviceCall::Kind::Clear:
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderClear(r);
        break;
      case engine::DeviceCall::Kind::DrawBlend:
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        break;
      case engine::DeviceCall::Kind::Geometry:
        SDL_RenderGeometry(r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                           static_cast<int>(c.indices.size()));
        break;
      case engine::DeviceCall::Kind::Copy:
        SDL_SetTextureBlendMode(c.texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(c.texture, c.alpha);
        SDL_RenderCopy(r, c.texture, nullptr, nullptr);
        SDL_SetTextureAlphaMod(c.texture, 255);
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        break;
      case engine::DeviceCall::Kind::Modulate:
        if (c.changes & engine::DeviceCall::kColor) SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        if (c.changes & engine::DeviceCall::kAlpha) SDL_SetTextureAlphaMod(c.texture, c.color.a);
        if (c.changes & engine::DeviceCall::kBlend)
          SDL_SetTextureBlendMode(c.texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        break;
      case engine::DeviceCall::Kind::Rect:
        SDL_RenderCopy(r, c.texture, &c.source, &c.target);
        break;
    }
  }
  SDL_SetRenderTarget(r, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::RatioRow> ratios = {{"render_2000_sprites", "PairedFrame/1", 1.05}};
  std::vector<bench::FigureRow> figures;
  for (const std::string& scene : bench::ShippedScenes()) {
    benchmark::RegisterBenchmark(("Scene/" + scene).c_str(), Scene, scene)->Unit(benchmark::kMillisecond);
    ratios.push_back({"render_" + scene, "Scene/" + scene, 1.05});
    figures.push_back({"render_allocations_" + scene, "Scene/" + scene, "engine allocs/frame", "allocs/frame", 0});
  }
  const int status = bench::RunAndSummarise(argc, argv, ratios, figures);
  Fixtures().clear();  // before the services they hold on to go
  return status;
}
