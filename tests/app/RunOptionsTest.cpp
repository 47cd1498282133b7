// The command line's window and tracing-group flags, and the fitting of a window to the screen.
#include <gtest/gtest.h>

#include <string>

#include "app/RunOptions.h"
#include "engine/platform/Window.h"

namespace {

TEST(RunOptions, FullscreenIsAFlagAndTheHelpNamesItAndF11) {
  std::string error;
  auto o = quibbo::ParseRunOptions({"--fullscreen", "--window", "800x600"}, error);
  ASSERT_TRUE(o) << error;
  EXPECT_TRUE(o->fullscreen);
  EXPECT_EQ(o->width, 800);
  EXPECT_FALSE(quibbo::ParseRunOptions({}, error)->fullscreen);
  const std::string help = quibbo::RunOptionsHelp();
  EXPECT_NE(help.find("--fullscreen"), std::string::npos);
  EXPECT_NE(help.find("F11"), std::string::npos);
}

TEST(RunOptions, TheTracingGroupIsOneOfTheThreeGroups) {
  std::string error;
  for (const char* group : {"Letter", "Number", "Shape"}) {
    auto o = quibbo::ParseRunOptions({"--scene", "TracingMinigame", "--group", group}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->group, group);
  }
  EXPECT_FALSE(quibbo::ParseRunOptions({"--group", "letter"}, error));
  EXPECT_EQ(error, "--group takes Letter, Number or Shape");
  EXPECT_FALSE(quibbo::ParseRunOptions({"--group"}, error));
}

TEST(RunOptions, AWindowIsScaledDownToTheScreenKeepingItsShapeAndNeverUp) {
  struct Case {
    engine::Vec2 size, screen, fitted;
  };
  const Case cases[] = {
      {{1920, 1080}, {1366, 700}, {1244, 700}},   // a laptop: the height limits
      {{1920, 1080}, {1280, 1024}, {1280, 720}},  // a square-ish screen: the width limits
      {{1024, 768}, {2560, 1440}, {1024, 768}},   // room to spare: as asked
  };
  for (const Case& c : cases) {
    const engine::Vec2 f = engine::Window::FitInside(c.size, c.screen);
    EXPECT_EQ(f.x, c.fitted.x);
    EXPECT_EQ(f.y, c.fitted.y);
  }
}

}  // namespace
