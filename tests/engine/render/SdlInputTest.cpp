// SDL events into the engine's input: touches in pixels from the bottom left, the mouse as one
// touch, and touches never doubled by the mouse events SDL makes from them.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/SdlInput.h"

namespace {

// Feeds hand-built SDL finger and mouse button events through SdlInput into an Input, then reads
// back the touches and the button state. Events go in through Feed, and each test starts a frame
// with Frame before it looks at the result. The key test only queries the scancode mapping.
constexpr engine::Vec2 kScreen{1000, 500};

// SDL gives finger positions as fractions of the window from its top left, so x and y here run
// from 0 to 1.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}
// Unlike fingers, buttons carry whole pixels counted from the top. SDL_TOUCH_MOUSEID in `which`
// marks an event SDL made from a touch.
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  return e;
}

class SdlInputFrame : public ::testing::Test {
 protected:
  void Feed(const SDL_Event& e) { sdl.Handle(e, input, kScreen, 1); }
  void Frame() { input.BeginFrame(); }
  engine::SdlInput sdl;
  engine::Input input;
};

TEST_F(SdlInputFrame, FingersGetSmallIdsAndPixelsFromTheBottomLeft) {
  Feed(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.2f));
  Feed(Finger(SDL_FINGERDOWN, 12345, 0.5f, 0.5f));
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(1).fingerId, 1);
  EXPECT_FLOAT_EQ(input.GetTouch(0).position.x, 250);
  // 0.2 of 500 is 100 pixels from the top, hence 400 from the bottom.
  EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 400);
  Feed(Finger(SDL_FINGERUP, 77, 0.25f, 0.2f));
  // Two frames after the lift, finger 77 is no longer listed: the count of 2 below is 12345 and
  // 999.
  Frame();
  Frame();
  Feed(Finger(SDL_FINGERDOWN, 999, 0.1f, 0.1f));  // takes the lowest free id again
  Frame();
  ASSERT_EQ(input.touchCount(), 2);
  bool sawZero = false;
  // Searches every touch, so the test does not depend on their order in the list.
  for (const auto& t : input.touches()) sawZero |= t.fingerId == 0;
  EXPECT_TRUE(sawZero);
}

TEST_F(SdlInputFrame, TheLeftMouseButtonIsAlsoATouch) {
  Feed(Button(SDL_MOUSEBUTTONDOWN, 100, 100));
  Frame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, engine::SdlInput::kMouseFingerId);
  EXPECT_FLOAT_EQ(input.GetTouch(0).position.y, 400);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
}

TEST_F(SdlInputFrame, MouseEventsMadeFromATouchDoNotDoubleIt) {
  Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
  Feed(Button(SDL_MOUSEBUTTONDOWN, 500, 250, SDL_TOUCH_MOUSEID));
  Frame();
  EXPECT_EQ(input.touchCount(), 1);
  EXPECT_TRUE(input.GetMouseButtonDown(0));  // the mouse state still follows, as games read it
}

TEST_F(SdlInputFrame, TheBackButtonArrivesAsEscape) {
  EXPECT_EQ(engine::SdlInput::KeyOf(SDL_SCANCODE_AC_BACK), engine::Key::Escape);
  EXPECT_EQ(engine::SdlInput::KeyOf(SDL_SCANCODE_ESCAPE), engine::Key::Escape);
  EXPECT_EQ(engine::SdlInput::KeyOf(SDL_SCANCODE_Q), engine::Key::Q);
  EXPECT_EQ(engine::SdlInput::KeyOf(SDL_SCANCODE_0), engine::Key::Num0);
}

}  // namespace
