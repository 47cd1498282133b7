// Heap allocations of steady frames: every scene of the build list and every showcase that has
// a file runs headless, and frames 301-600 must not allocate at all (every malloc counts, the C
// library's and SDL's included) — in the update and logic part of the frame, and in rendering.
// What SDL's renderer allocates inside its own drawing calls is SDL's, not counted
// (engine::RenderDevice::WatchSdlCalls); everything the engine asks of SDL besides is.
// The main menu runs twice: as the app opens it, and as it is met again on the way back from a
// game, when it skips its opener and the frames in the window are those of the idle menu.
// Each scene and part is held to zero unless the table below says why not yet.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameSetup.h"
#include "app/menu/MainMenuController.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/frame/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "support/AllocationCounter.h"
#include "support/ShippedScenes.h"

namespace {

enum class Part { Update, Render };
enum class Visit { First, Again };

// What still allocates in steady frames, by scene and part: such a test is measured and
// skipped with its count. An entry leaves the table once its part allocates nothing.
const std::map<std::pair<std::string, Part>, const char*> kNotYetZero = {};

constexpr int kWidth = 1280, kHeight = 720;
// The drawing is counted on a quarter of the pixels: SDL's software rasteriser is nearly all of
// a drawn headless frame's time, and what our drawing code allocates does not depend on the size.
constexpr int kDrawnWidth = 640, kDrawnHeight = 360;
constexpr int kSettleFrames = 300, kCountedFrames = 300;

struct Counts {
  std::uint64_t update = 0, render = 0;
};

// Plays `name` from its load, counting the allocations of the counted frames by part.
Counts CountSteadyFrames(const std::string& name, bool render, Visit visit) {
  quibbo::MainMenuController::splashDisplayed = visit == Visit::Again;
  struct AppOpensAgain {
    ~AppOpensAgain() { quibbo::MainMenuController::splashDisplayed = false; }
  } appOpensAgain;
  engine::WorldConfig config;
  config.contentRoot = QUIBBO_CONTENT_DIR;
  engine::World world(config);
  quibbo::SetUpWorld(world);
  const int width = render ? kDrawnWidth : kWidth, height = render ? kDrawnHeight : kHeight;
  engine::SvgTexture::SetDefaultScale(static_cast<float>(height) / 1000.f);
  world.input().SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
  std::string error;
  std::unique_ptr<engine::RenderDevice> device;
  std::unique_ptr<engine::FrameRenderer> renderer;
  std::uint64_t renderAllocations = 0;
  if (render) {
    device = engine::RenderDevice::CreateHeadless(width, height, error);
    EXPECT_TRUE(device) << error;
    if (!device) return {};
    device->WatchSdlCalls({bench::PauseCounting, bench::ResumeCounting});
    renderer = std::make_unique<engine::FrameRenderer>(*device);
    renderer->Attach(world);
    world.onRender = [draw = world.onRender, &renderAllocations](engine::World& w) {
      const auto before = bench::AllocationCount();
      draw(w);
      renderAllocations += bench::AllocationCount() - before;
    };
  }
  EXPECT_TRUE(world.scenes().LoadSceneNow(name));
  for (int i = 0; i < kSettleFrames; ++i) world.Step(1.f / 60);
  // The art the first frame did not show is made on the workers after it: at 60 frames a second
  // that is long over by frame 301, but headless frames without drawing take microseconds.
  engine::SvgTexture::WaitForRasters();
  renderAllocations = 0;
  const auto before = bench::AllocationCount();
  for (int i = 0; i < kCountedFrames; ++i) world.Step(1.f / 60);
  const auto total = bench::AllocationCount() - before;
  world.onRender = nullptr;
  return {total - renderAllocations, renderAllocations};
}

class SteadyFrameAllocations : public ::testing::TestWithParam<std::tuple<std::string, Part, Visit>> {};

TEST_P(SteadyFrameAllocations, NoneInFrames301To600) {
  const auto& [name, part, visit] = GetParam();
  if (!bench::AllocationCountingWorks()) GTEST_SKIP() << "a sanitizer build keeps its own allocator: nothing is counted";
  const Counts counts = CountSteadyFrames(name, part == Part::Render, visit);
  const std::uint64_t found = part == Part::Update ? counts.update : counts.render;
  const char* what = part == Part::Update ? " frames of update and logic" : " rendered frames";
  if (auto it = kNotYetZero.find({name, part}); it != kNotYetZero.end())
    GTEST_SKIP() << name << ": " << found << " allocations in " << kCountedFrames << what << " (" << it->second << ")";
  EXPECT_EQ(found, 0u) << name << ": allocations in " << kCountedFrames << what;
}

std::string CaseName(const ::testing::TestParamInfo<SteadyFrameAllocations::ParamType>& info) {
  const auto& [name, part, visit] = info.param;
  return name + (visit == Visit::Again ? "Again" : "") + (part == Part::Update ? "_Update" : "_Render");
}

INSTANTIATE_TEST_SUITE_P(Scenes, SteadyFrameAllocations,
                         ::testing::Combine(::testing::ValuesIn(bench::ShippedScenes()), ::testing::Values(Part::Update, Part::Render),
                                            ::testing::Values(Visit::First)),
                         CaseName);
INSTANTIATE_TEST_SUITE_P(MenuMetAgain, SteadyFrameAllocations,
                         ::testing::Combine(::testing::Values("MainMenu"), ::testing::Values(Part::Update, Part::Render),
                                            ::testing::Values(Visit::Again)),
                         CaseName);

}  // namespace
