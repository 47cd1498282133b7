// Headless runs draw only the frame whose picture is kept: that picture is the one a run drawing
// every frame ends with, off-screen cameras (the 3D items) and rasters at their shown size too.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameSetup.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/HeadlessRun.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

constexpr int kWidth = 320, kHeight = 180, kFrames = 40;
constexpr float kFrameTime = 0.05f;

// The last frame of a run of `scene`, drawn every frame or only at the end.
SDL_Surface* LastPicture(const std::string& scene, bool everyFrame) {
  engine::ScopedAudioBackend audio{std::make_unique<engine::RecordingAudioBackend>()};
  test::TestWorld w;
  quibbo::SetUpWorld(*w);
  w->input().SetScreenSize({kWidth, kHeight});
  std::string error;
  auto device = engine::RenderDevice::CreateHeadless(kWidth, kHeight, error);
  engine::FrameRenderer renderer(*device);
  EXPECT_TRUE(w->scenes().LoadSceneNow(scene)) << scene;
  if (everyFrame) {
    renderer.Attach(*w);
    for (int i = 0; i < kFrames; ++i) w->Step(kFrameTime);
    w->onRender = nullptr;
  } else {
    engine::HeadlessRun run;
    run.frames = kFrames;
    run.frameSeconds = kFrameTime;
    run.keepLastPicture = true;
    engine::RunHeadless(*w, renderer, run);
  }
  return device->ReadPixels();
}

class HeadlessRun : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    before_ = engine::SvgTexture::DefaultScale();
    engine::SvgTexture::SetDefaultScale(kHeight / 1000.f);
  }
  void TearDown() override { engine::SvgTexture::SetDefaultScale(before_); }
  float before_ = 1;
};

TEST_P(HeadlessRun, TheLastPictureIsTheOneEveryFrameDrawingEndsWith) {
  // The menu plays its opening once per run of the game: a first run of the scene, unused, so
  // the two compared start from the same history.
  SDL_FreeSurface(LastPicture(GetParam(), false));
  SDL_Surface* every = LastPicture(GetParam(), true);
  SDL_Surface* last = LastPicture(GetParam(), false);
  ASSERT_TRUE(every && last);
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Uint32 a = static_cast<Uint32*>(every->pixels)[y * (every->pitch / 4) + x];
      const Uint32 b = static_cast<Uint32*>(last->pixels)[y * (last->pitch / 4) + x];
      int most = 0;
      for (int shift : {0, 8, 16}) most = std::max(most, std::abs(static_cast<int>((a >> shift) & 255) - static_cast<int>((b >> shift) & 255)));
      differing += most > 8;
    }
  // Rasters follow the shown size with some slack (engine/assets/SvgRasterizer.h), so a run
  // drawn every frame may keep one made for an earlier, nearby size: edges may differ a little;
  // a camera's picture missing or stale would differ over thousands of pixels.
  EXPECT_LT(differing, kWidth * kHeight / 100) << GetParam();
  SDL_FreeSurface(every);
  SDL_FreeSurface(last);
}

// The menu's monsters and the effects' card are 3D items: cameras drawing into render textures.
INSTANTIATE_TEST_SUITE_P(Scenes, HeadlessRun, ::testing::Values("MainMenu", "EffectsShowcase", "Sandbox"));

}  // namespace
