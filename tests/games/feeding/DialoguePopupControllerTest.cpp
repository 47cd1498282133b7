// The speech bubble: one inert food copy at a time, idempotent show and hide, above its monster.
#include <gtest/gtest.h>

#include "core/tween/AlphaTween.h"
#include "engine/physics/Collider2D.h"
#include "games/feeding/DialoguePopupController.h"
#include "games/feeding/FeedingWorld.h"
#include "games/feeding/FruitController.h"
#include "games/feeding/MatchingAppMonsterController.h"
#include "games/feeding/MatchingMinigameScreen.h"
#include "games/feeding/TableScene.h"

namespace {

// Loads the feeding table, steps one frame and takes the speech bubble from the screen, so both
// tests start on a bubble the running scene has set up. One test hands it each food in turn and
// checks the copy it holds; the other shows, hides and moves it. Calls are checked right after
// they return, while the tweens need frames stepped by hand.
struct Bubble : ::testing::Test {
  void SetUp() override {
    g.Live(test::TableScene(true));
    g.w.Step();
    screen = g.w->FindObjectOfType<quibbo::MatchingMinigameScreen>();
    bubble = screen->dialogue.Get();
  }
  // Counts active children only, because the test assigns several foods without stepping a frame
  // in between; the plain child count is checked after a step.
  int CopiesShown() {
    int n = 0;
    for (engine::Transform* t : bubble->itemPivotPoint->transform().children()) n += t->gameObject().activeSelf();
    return n;
  }
  test::FeedingWorld g;
  quibbo::MatchingMinigameScreen* screen = nullptr;
  quibbo::DialoguePopupController* bubble = nullptr;
};

TEST_F(Bubble, ShowsOneInertCopyOfTheWantedFood) {
  ASSERT_TRUE(bubble->opened);
  for (const auto& [food, eaten] : screen->fruits) {
    bubble->AssignItem(food.Get());
    EXPECT_EQ(CopiesShown(), 1) << "never two foods in the bubble";
    quibbo::FruitController* copy = bubble->assignedItem.Get();
    ASSERT_TRUE(copy && copy != food.Get());
    EXPECT_EQ(copy->id, food->id);
    EXPECT_FALSE(copy->collider()->enabled()) << "the copy cannot be grabbed";
    EXPECT_FALSE(copy->shadowGO->activeSelf());
    EXPECT_EQ(copy->transform().localPosition(), (engine::Vec3{}));
  }
  g.w.Step();
  EXPECT_EQ(bubble->itemPivotPoint->transform().childCount(), 1);
}

TEST_F(Bubble, ShowAndHideChangeNothingTwiceAndTheBubbleKeepsItsDepth) {
  bubble->Show();
  g.w.Step(5);
  EXPECT_FALSE(bubble->alphaTween->isPlaying) << "a second Show replays nothing";
  bubble->Hide();
  EXPECT_TRUE(bubble->alphaTween->isPlaying);
  // Five frames let the fade run out, so a tween playing after the next Hide could only be a
  // replay.
  g.w.Step(5);
  bubble->Hide();
  EXPECT_FALSE(bubble->alphaTween->isPlaying);
  EXPECT_FALSE(bubble->opened);

  auto* monster = screen->monsters[0].Get();
  monster->transform().SetPosition({3, -1, 2});
  bubble->AssignMonster(monster);
  // The bubble takes the monster's x of 3 and ends one unit above its y of -1, but stays at z -1
  // whatever the monster's z.
  EXPECT_EQ(bubble->transform().position(), (engine::Vec3{3, 0, -1}));
}

}  // namespace
