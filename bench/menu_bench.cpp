// The main menu's frames: a steady frame of the living menu (monsters idling, clouds drifting,
// the UFO's lamps) after the opener, and a frame with a tap on a monster — drawn headless at
// 1920 × 1080, each with its heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameSetup.h"
#include "app/menu/MainMenuController.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/frame/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "support/AllocationCounter.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

struct Menu {
  explicit Menu(bool draw = true) {
    quibbo::MainMenuController::splashDisplayed = false;
    engine::WorldConfig config;
    config.contentRoot = QUIBBO_CONTENT_DIR;
    world = std::make_unique<engine::World>(config);
    quibbo::SetUpWorld(*world);
    std::string error;
    device = engine::RenderDevice::CreateHeadless(1920, 1080, error);
    device->WatchSdlCalls({bench::PauseCounting, bench::ResumeCounting});  // counted as the other benches count
    renderer = std::make_unique<engine::FrameRenderer>(*device);
    world->input().SetScreenSize(device->outputSize());
    world->scenes().LoadSceneNow("MainMenu");
    // Past the opener and the welcome's start. Drawing those frames would change nothing that is
    // measured and cost minutes per run in the software renderer, so only the last second is
    // drawn: enough for every picture to be rasterised at its steady size.
    constexpr int kOpener = 8 * 60, kDrawnToSettle = 60;
    for (int i = 0; i < kOpener - kDrawnToSettle; ++i) world->Step(kFrame);
    if (draw) renderer->Attach(*world);
    for (int i = 0; i < kDrawnToSettle; ++i) world->Step(kFrame);
    // Undrawn frames take microseconds, so the load's art would still be rasterising on the
    // workers (and allocating) through frames that stand for minutes of play.
    engine::SvgTexture::WaitForRasters();
  }
  ~Menu() { world->onRender = nullptr; }

  // Silent, with channels busy for their clips' lengths as on a device. Its log is the test
  // double's memory, not the game's: emptied (keeping its room) before a counted frame.
  std::unique_ptr<engine::RecordingAudioBackend> ownRecorder = std::make_unique<engine::RecordingAudioBackend>();
  engine::RecordingAudioBackend& recorder = *ownRecorder;
  engine::ScopedAudioBackend audio{std::move(ownRecorder)};
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::RenderDevice> device;
  std::unique_ptr<engine::FrameRenderer> renderer;
};

// Arg 1: drawn; 0: the game's own work only (behaviours, tweens, animators, routines).
void MenuSteadyFrame(benchmark::State& state) {
  Menu menu(state.range(0) != 0);
  std::uint64_t frames = 0;
  const auto before = bench::AllocationCount();
  for (auto _ : state) {
    menu.recorder.ClearLog();
    menu.world->Step(kFrame);
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(MenuSteadyFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void MenuFrameWithATap(benchmark::State& state) {
  Menu menu;
  const engine::Vec2 pipa = engine::Camera::MainOf(*menu.world)->WorldToScreenPoint({0.2f, -3.35f, 0}).xy();
  std::uint64_t frames = 0;
  const auto before = bench::AllocationCount();
  for (auto _ : state) {
    menu.world->input().Push({engine::InputEvent::Type::TouchDown, 0, pipa, engine::Key::Unknown});
    menu.world->Step(kFrame);
    menu.world->input().Push({engine::InputEvent::Type::TouchUp, 0, pipa, engine::Key::Unknown});
    menu.world->Step(kFrame);
    frames += 2;
  }
  state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(MenuFrameWithATap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
