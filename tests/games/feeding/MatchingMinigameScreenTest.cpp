// The feeding screen's rules driven from inside: feeds, drops, the win and the deal after it.
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "games/feeding/DialoguePopupController.h"
#include "games/feeding/FruitController.h"
#include "games/feeding/MatchingAppMonsterController.h"
#include "games/feeding/MatchingMinigameScreen.h"
#include "games/feeding/FeedingWorld.h"
#include "games/feeding/TableScene.h"

namespace {

using quibbo::FruitController;
using quibbo::MatchingMinigameScreen;

struct TableTest : ::testing::Test {
  void Load(bool shuffleFruits) {
    g.Live(test::TableScene(shuffleFruits));
    screen = g.w->FindObjectOfType<MatchingMinigameScreen>();
    ASSERT_NE(screen, nullptr);
    g.w.Step();
  }
  // Feeds the wanted food to the wanting monster, as a right drop does, once a wish shows (the
  // narration of a feed takes a few frames even with every clip missing).
  void Feed() {
    for (int i = 0; i < 10 && !screen->currentItem; ++i) g.w.Step();
    ASSERT_TRUE(screen->currentItem);
    screen->SetActiveItem(screen->currentItem.Get());
    screen->EatItem();
    g.w.Step();
  }
  test::FeedingWorld g;
  MatchingMinigameScreen* screen = nullptr;
};

// With or without the shuffle, the table after a win holds foods to eat and a wish: a deal that
// finds every food eaten deals them again (otherwise no wish would ever show again).
struct Table : TableTest, ::testing::WithParamInterface<bool> {
  void SetUp() override { Load(GetParam()); }
};

TEST_P(Table, TheRoundAfterAWinHasFoodsAndAWish) {
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_EQ(screen->fruits.size(), 2u);
    Feed();
    EXPECT_FALSE(screen->victoryCheck());
    Feed();
    EXPECT_TRUE(screen->victoryCheck()) << "won after as many feeds as places";
    EXPECT_FALSE(screen->currentItem);
    g.w.Step(80);  // the win: 3 s, 0.5 s, 4 s of confetti, then the deal
    EXPECT_FALSE(screen->victoryCheck());
    ASSERT_TRUE(screen->currentItem);
    EXPECT_TRUE(screen->dialogue->opened);
    for (const auto& [fruit, eaten] : screen->fruits) {
      EXPECT_FALSE(eaten);
      EXPECT_TRUE(fruit->collider()->enabled()) << fruit->id;
      EXPECT_TRUE(fruit->shadowGO->activeSelf()) << fruit->id;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ShuffleFruitsOnLoad, Table, ::testing::Bool());

// A wrong drop keeps the wish and saddens the wanting monster; a drop while nothing is wished
// (the narration after a feed) saddens nobody.
TEST_F(TableTest, AFailedDropKeepsTheWish) {
  Load(true);
  FruitController* wanted = screen->currentItem.Get();
  auto* monster = screen->currentMonster.Get();
  ASSERT_TRUE(wanted && monster);
  FruitController* other = screen->fruits[0].first == wanted ? screen->fruits[1].first.Get() : screen->fruits[0].first.Get();
  screen->SetActiveItem(other);
  screen->ReleaseItem();
  EXPECT_EQ(screen->currentItem.Get(), wanted);
  EXPECT_EQ(screen->currentMonster.Get(), monster);
  EXPECT_FALSE(monster->normalParts[0]->activeSelf()) << "not sad";

  g.w.Step(20);
  screen->currentMonster = {};
  screen->currentItem = {};
  screen->SetActiveItem(other);
  screen->ReleaseItem();
  EXPECT_TRUE(monster->normalParts[0]->activeSelf());
  EXPECT_FALSE(screen->draggetItem);
}

// A re-deal stands the last round's monster again, as a new one would stand: at its place, with
// its normal face even when the deal caught it sad, and no second monster made.
TEST_F(TableTest, ADealRenewsTheMonstersItFinds) {
  Load(true);
  screen->shuffleMonstersOnLoad = true;
  ASSERT_EQ(screen->monsters.size(), 1u);
  auto* monster = screen->monsters[0].Get();
  monster->Sad();
  monster->transform().SetPosition({5, 5, 5});
  screen->RestartGame();
  g.w.Step();
  ASSERT_EQ(screen->monsters.size(), 1u);
  EXPECT_EQ(screen->monsters[0].Get(), monster);
  EXPECT_EQ(screen->monstersRoot->transform().childCount(), 1);
  EXPECT_EQ(monster->transform().position(), (engine::Vec3{0, 1, 2}));
  EXPECT_TRUE(monster->normalParts[0]->activeSelf());
  EXPECT_FALSE(monster->sadParts[0]->activeSelf());
  g.w.Step(120);  // the sad spell of the last round does not come back to flip the face
  EXPECT_TRUE(monster->normalParts[0]->activeSelf());
}

}  // namespace
