// Input: pushed events become frame state; nothing that begins and ends between frames is lost.
#include <gtest/gtest.h>

#include "engine/input/InputScript.h"
#include "support/TestWorld.h"

namespace {

using E = engine::InputEvent::Type;

// Pushes raw events into engine::Input and checks the touch, mouse and key state that each frame
// makes of them. A pushed event shows up at the next BeginFrame, which the first two tests call by
// hand. The script test parses text into events, feeds those due for the coming frame and lets the
// world's Step advance the input.
TEST(Input, TouchPhasesAcrossFrames) {
  engine::Input in;
  in.Push({E::TouchDown, 3, {10, 10}});
  in.BeginFrame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Began);
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Stationary);
  in.Push({E::TouchMove, 3, {15, 10}});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(in.GetTouch(0).deltaPosition, engine::Vec2(5, 0));
  in.Push({E::TouchUp, 3, {15, 10}});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Ended);
  in.BeginFrame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(Input, ATapBetweenTwoFramesIsSeenDownThenUp) {
  engine::Input in;
  in.Push({E::TouchDown, 1, {5, 5}});
  in.Push({E::TouchUp, 1, {5, 5}});
  in.Push({E::MouseDown, 0, {5, 5}});
  in.Push({E::MouseUp, 0, {5, 5}});
  in.Push({E::KeyDown, 0, {}, engine::Key::Escape});
  in.Push({E::KeyUp, 0, {}, engine::Key::Escape});
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetKeyDown(engine::Key::Escape));
  // Nothing new is pushed here: the releases were held back from the first frame, so that press
  // and release each get a frame of their own.
  in.BeginFrame();
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Ended);
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_FALSE(in.GetMouseButton(0));
  EXPECT_TRUE(in.GetKeyUp(engine::Key::Escape));
  EXPECT_FALSE(in.GetKeyDown(engine::Key::Escape));
}

TEST(InputScript, FeedsEventsOnTheirFramesAndNamesBadLines) {
  engine::InputScript script;
  std::string error;
  ASSERT_TRUE(engine::InputScript::Parse("# a tap\n2 down 0 100 200\n3 up 0 100 200\n4 key S\n", script, error));
  test::TestWorld w;
  std::vector<int> touches;
  for (int f = 0; f < 4; ++f) {
    // Step is about to run the next frame, so the events for frameCount + 1 must be fed before it.
    script.Feed(w->time().frameCount + 1, w->input());
    w.Step();
    touches.push_back(w->input().touchCount());
  }
  // The touch goes down in frame 2, still counts as ended in frame 3 and is gone in frame 4.
  EXPECT_EQ(touches, (std::vector<int>{0, 1, 1, 0}));
  EXPECT_TRUE(w->input().GetKeyDown(engine::Key::S));
  EXPECT_FALSE(engine::InputScript::Parse("1 down 0 1\n", script, error));
  EXPECT_EQ(error.rfind("line 1:", 0), 0u);
  EXPECT_FALSE(engine::InputScript::Parse("1 down 0 1 1\nx\n", script, error));
  EXPECT_EQ(error, "line 2: expected a frame number");
}

}  // namespace
