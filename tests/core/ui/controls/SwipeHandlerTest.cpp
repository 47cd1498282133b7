// SwipeHandler: the threshold on each axis, ties, the time limit and one swipe per touch.
#include <gtest/gtest.h>

#include <optional>

#include "core/ui/controls/SwipeHandler.h"
#include "support/TestWorld.h"

namespace {

using quibbo::SwipeHandler;
using Axis = SwipeHandler::SwipeAxis;
using Dir = SwipeHandler::SwipeDirection;

struct Swipes : ::testing::Test {
  test::TestWorld w;
  SwipeHandler* swipe = nullptr;
  std::vector<Dir> seen;

  // A handler on a 1920 × 1080 screen: d = 0.1 × 1080 = 108 pixels.
  void Make(Axis axis) {
    w->input().SetScreenSize({1920, 1080});
    engine::GameObject* g = w.Make("swipe");
    g->SetActive(false);  // fields first, as a scene load sets them, then the creation step
    swipe = g->AddComponent<SwipeHandler>();
    swipe->swipeDirection = axis;
    g->SetActive(true);
    swipe->onSwipe.AddListener([this](Dir d) { seen.push_back(d); });
  }
};

TEST_F(Swipes, ThresholdsPerAxis) {
  struct Row {
    Axis axis;
    engine::Vec2 travel;
    std::optional<Dir> expected;
  };
  const float d = 108;
  const Row rows[] = {
      {Axis::HORIZONTAL, {d, 0}, std::nullopt},           // right is strict
      {Axis::HORIZONTAL, {d + 0.5f, 0}, Dir::RIGHT},
      {Axis::HORIZONTAL, {-d, 0}, Dir::LEFT},              // left is not
      {Axis::HORIZONTAL, {0, 500}, std::nullopt},          // the other axis is not watched
      {Axis::VERTICAL, {0, d}, Dir::UP},                   // up is not strict
      {Axis::VERTICAL, {0, -d}, Dir::DOWN},
      {Axis::VERTICAL, {0, d - 0.5f}, std::nullopt},
      {Axis::VERTICAL, {500, 0}, std::nullopt},
      {Axis::BOTH, {d, d}, Dir::UP},                       // a tie goes to the vertical rule
      {Axis::BOTH, {-200, 150}, Dir::LEFT},
      {Axis::BOTH, {150, -200}, Dir::DOWN},
      {Axis::BOTH, {d, 0}, std::nullopt},
  };
  for (const Row& row : rows) {
    seen.clear();
    Make(row.axis);
    EXPECT_FLOAT_EQ(swipe->_swipeDistance, d);
    swipe->OnPointerDown({0, 0});
    swipe->OnPointerMove(row.travel);
    const std::vector<Dir> expected = row.expected ? std::vector<Dir>{*row.expected} : std::vector<Dir>{};
    EXPECT_EQ(seen, expected) << "axis " << static_cast<int>(row.axis) << " travel " << row.travel.x << ","
                              << row.travel.y;
  }
}

TEST_F(Swipes, OneSwipePerTouchUntilTheNextDown) {
  Make(Axis::HORIZONTAL);
  swipe->OnPointerDown({0, 0});
  swipe->OnPointerMove({200, 0});
  swipe->OnPointerMove({-200, 0});
  EXPECT_EQ(seen, std::vector<Dir>{Dir::RIGHT});
  EXPECT_FALSE(swipe->checking);
  swipe->OnPointerDown({0, 0});
  swipe->OnPointerMove({-200, 0});
  EXPECT_EQ(seen, (std::vector<Dir>{Dir::RIGHT, Dir::LEFT}));
}

TEST_F(Swipes, TooSlowATouchNeverSwipes) {
  Make(Axis::HORIZONTAL);
  w.Step();  // started
  swipe->OnPointerDown({0, 0});
  w.Step(1, 0.25f);  // past swipeTime 0.2
  swipe->OnPointerMove({200, 0});
  EXPECT_FALSE(swipe->checking);
  swipe->OnPointerMove({400, 0});  // keeps moving: still nothing
  EXPECT_TRUE(seen.empty());

  swipe->OnPointerDown({0, 0});
  w.Step(1, 0.15f);  // within the time
  swipe->OnPointerMove({200, 0});
  EXPECT_EQ(seen, std::vector<Dir>{Dir::RIGHT});
}

}  // namespace
