// The fader: its timeline in real time (the game paused throughout), the new scene's controller
// ending the overlay, a plain controller that does not, and requests that cannot load.
#include <gtest/gtest.h>

#include <optional>

#include "core/tween/AlphaTween.h"
#include "core/ui/transitions/FadeScreen.h"
#include "core/ui/transitions/ZevedazGenericMenuController.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

using quibbo::FadeScreen;
using quibbo::PlaybackDirection;

// The fader with its overlay: a UI group faded by an unscaled alpha tween.
constexpr const char* kFader = R"({ "objects": [
  { "name": "Fader",
    "components": [ { "type": "Canvas", "sortingOrder": 100 }, { "type": "FadeScreen", "loadingScreen": "#overlay" } ],
    "children": [
      { "id": "overlay", "name": "Overlay", "components": [
          { "type": "CanvasGroup", "alpha": 0, "blocksRaycasts": false },
          { "type": "AlphaTween", "unscaledTime": true } ] } ] } ] })";

struct Fader : ::testing::Test {
  static constexpr float kFrame = 1.f / 32;  // exact in binary
  test::ScreenTestWorld s{test::ScreenTestContent()};
  FadeScreen* fader = nullptr;
  quibbo::AlphaTween* overlay = nullptr;
  std::vector<float> progress;  // what onProgress heard
  std::vector<float> hook;      // what onSceneLoading heard
  int starts = 0;

  // What the frames after a request showed: seconds since the request at which each first happened.
  struct Timeline {
    std::optional<float> fadeIn, sceneUp, fadeOut;
  };

  void SetUp() override {
    s.w->scenes().SetBuildList({"Game", "Plain", "Broken"});
    s.Build(kFader);
    fader = FadeScreen::instance.Get();
    ASSERT_NE(fader, nullptr);
    overlay = fader->loadingScreen->gameObject().GetComponent<quibbo::AlphaTween>();
    fader->onProgress.AddListener([this](float p) { progress.push_back(p); });
    fader->onLoadingStart.AddListener([this] { ++starts; });
    FadeScreen::onSceneLoading.Add([this](float p) { hook.push_back(p); });
    s.w->time().timeScale = 0;  // every wait of the fader is real time
    s.w.Step(1, kFrame);
  }
  void TearDown() override { FadeScreen::onSceneLoading.Clear(); }

  Timeline Run(const std::string& scene, float time, float seconds) {
    fader->LoadScene(scene, time);
    Timeline t;
    const std::string before = s.w->scenes().activeSceneName();
    const int frames = static_cast<int>(seconds / kFrame);
    for (int i = 1; i <= frames; ++i) {
      s.w.Step(1, kFrame);
      const float at = i * kFrame;
      if (!t.fadeIn && overlay->isPlaying && overlay->playbackDirection == PlaybackDirection::FORWARD) t.fadeIn = at;
      if (!t.sceneUp && s.w->scenes().activeSceneName() != before) t.sceneUp = at;
      if (!t.fadeOut && overlay->playbackDirection == PlaybackDirection::BACKWARD) t.fadeOut = at;
    }
    return t;
  }
};

// One row per request delay.
struct FaderTimeline : Fader, ::testing::WithParamInterface<float> {};

TEST_P(FaderTimeline, InRealTime) {
  const float time = GetParam();
  const Timeline t = Run("Game", time, time + 1.5f);
  ASSERT_TRUE(t.fadeIn && t.sceneUp && t.fadeOut);
  // The fade-in starts at time − 0.3 s, or one frame after the request for 0.3 s.
  EXPECT_GT(*t.fadeIn, time - 0.3f - 1e-4f);
  EXPECT_LE(*t.fadeIn, std::max(time - 0.3f, 0.f) + kFrame);
  // The load starts 0.3 s after the fade-in; a scene this small is up a few frames later.
  EXPECT_GE(*t.sceneUp, *t.fadeIn + 0.3f);
  EXPECT_LE(*t.sceneUp, *t.fadeIn + 0.3f + 8 * kFrame);
  // The new scene's controller ends the overlay at its next check, at most 0.3 s later.
  EXPECT_GE(*t.fadeOut, *t.sceneUp);
  EXPECT_LE(*t.fadeOut, *t.sceneUp + 0.3f + kFrame);
  EXPECT_FLOAT_EQ(overlay->playbackTime, 0.3f);

  EXPECT_EQ(starts, 1);
  ASSERT_GE(progress.size(), 3u);
  EXPECT_EQ(progress.front(), 0);
  EXPECT_EQ(progress.back(), 1);
  for (std::size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
  EXPECT_EQ(hook, progress) << "the static hook hears the same, first";
  EXPECT_EQ(FadeScreen::instance.Get(), fader) << "the fader survives the change";
}

INSTANTIATE_TEST_SUITE_P(Delays, FaderTimeline, ::testing::Values(0.3f, 1.f));

TEST_F(Fader, NothingShowsBeforeTimeMinusTheFade) {
  fader->LoadScene("Game", 1);
  s.w.Step(22, kFrame);  // 0.6875 s
  EXPECT_FALSE(overlay->isPlaying);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(progress, std::vector<float>{0});
  s.w.Step(2, kFrame);  // 0.75 s
  EXPECT_TRUE(overlay->isPlaying);
}

TEST_F(Fader, APlainControllerLeavesTheOverlayUpUntilStopLoading) {
  const Timeline t = Run("Plain", 0.3f, 3);
  ASSERT_TRUE(t.sceneUp);
  EXPECT_FALSE(t.fadeOut) << "nothing told the fader the scene is up";
  fader->StopLoading();
  s.w.Step(static_cast<int>(0.3f / kFrame) + 1, kFrame);
  EXPECT_EQ(overlay->playbackDirection, PlaybackDirection::BACKWARD);
}

// One row per scene that cannot load: a name not in the build list, a broken file.
struct FaderFailure : Fader, ::testing::WithParamInterface<const char*> {};

TEST_P(FaderFailure, DoesNotLeaveTheOverlayUp) {
  test::LogCapture quiet;
  const Timeline t = Run(GetParam(), 0.3f, 1.5f);
  EXPECT_TRUE(t.fadeIn);
  EXPECT_FALSE(t.sceneUp) << "the current scene stays";
  ASSERT_TRUE(t.fadeOut);
  EXPECT_LE(*t.fadeOut, 0.3f + 0.3f + 8 * kFrame);
  EXPECT_EQ(std::count(progress.begin(), progress.end(), 1.f), 0) << "never reported as loaded";
  EXPECT_FALSE(quiet.lines().empty()) << "the scene manager names the fault";
}

INSTANTIATE_TEST_SUITE_P(Scenes, FaderFailure, ::testing::Values("Nowhere", "Broken"));

TEST_F(Fader, ARequestWhileAChangeRunsIsIgnoredAndTheOverlayTakesThePointer) {
  const auto* group = overlay->gameObject().GetComponent<engine::CanvasGroup>();
  s.w->events().Capture();
  fader->LoadScene("Game", 0.3f);
  EXPECT_TRUE(fader->changing());
  EXPECT_TRUE(group->blocksRaycasts);
  for (int i = 0; i < 16; ++i) {
    fader->LoadScene(i % 2 ? "Plain" : "Game", 0.3f);
    s.w.Step(1, kFrame);
  }
  s.w.Step(48, kFrame);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(s.w->scenes().activeSceneName(), "Game");
  EXPECT_EQ(s.w->events().captured("scene").size(), 1u) << "loaded once";
  EXPECT_FALSE(fader->changing()) << "the overlay went";
  EXPECT_FALSE(group->blocksRaycasts);
  Run("Plain", 0.3f, 1);
  EXPECT_EQ(starts, 2) << "the next request is taken";
  EXPECT_EQ(s.w->scenes().activeSceneName(), "Plain");
}

TEST(FaderMissing, TheGameControllerFallsBackToThePlainLoad) {
  test::ScreenTestWorld s{test::ScreenTestContent()};
  s.w->scenes().SetBuildList({"Plain"});
  auto* menu = s.Build(R"({ "objects": [ { "name": "Canvas", "components": [ { "type": "ZevedazGenericMenuController" } ] } ] })")[0]
                   ->GetComponent<quibbo::ZevedazGenericMenuController>();
  ASSERT_EQ(FadeScreen::instance.Get(), nullptr);
  menu->LoadScene("Plain", 0.3f);
  s.w.Step(5);
  EXPECT_EQ(s.w->scenes().activeSceneName(), "Plain");
}

}  // namespace
