// A food in a child's hand: it trails the finger, comes home at its travel speed, fades when
// eaten and is dealt again whole.
#include <gtest/gtest.h>

#include "core/tween/AlphaTween.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/feeding/FeedingWorld.h"
#include "games/feeding/FruitController.h"
#include "games/feeding/MatchingMinigameScreen.h"
#include "games/feeding/TableScene.h"

namespace {

using engine::Vec3;
using T = engine::InputEvent::Type;

// Takes the first food of a loaded table and drives it in two ways: by touches, which the world
// reads on the next step, and by direct calls to the food's own methods. The home position is
// recorded after the first frame and serves as the reference for every distance. Timings are
// derived from the food's travel speed and the fixed frame length, so the tests hold for whatever
// speed the scene gives.
struct Food : ::testing::Test {
  void SetUp() override {
    g.Live(test::TableScene(true));
    g.w.Step();
    screen = g.w->FindObjectOfType<quibbo::MatchingMinigameScreen>();
    food = screen->fruits[0].first.Get();
    home = food->transform().position();
  }
  Vec3 At() const { return food->transform().position(); }
  float Alpha() const { return food->gameObject().GetComponent<engine::SpriteRenderer>()->color.a; }

  test::FeedingWorld g;
  quibbo::MatchingMinigameScreen* screen = nullptr;
  quibbo::FruitController* food = nullptr;
  Vec3 home;
};

TEST_F(Food, TrailsTheFingerAndRestsUnderItWhenItStops) {
  g.Touch(T::TouchDown, home);
  g.w.Step();
  ASSERT_TRUE(food->isFollowing());
  // While held, the food has its collider off and its shadow hidden; both come back on release.
  EXPECT_FALSE(food->collider()->enabled());
  EXPECT_FALSE(food->shadowGO->activeSelf());

  const Vec3 finger = home + Vec3{3, 3, 0};  // 4.24 units away
  g.Touch(T::TouchMove, finger);
  g.w.Step(2);
  // The first frame starts the leg toward the moved finger; one more frame of travel follows.
  const float partWay = (At().xy() - home.xy()).Length();
  EXPECT_GT(partWay, 0.1f);
  EXPECT_LT(partWay, 2 * food->travelSpeed * test::TestWorld::kFrame + 0.01f) << "it lags behind the finger";
  // The distance is the square root of 18, about 4.243, rounded up to 4.25; the extra frame makes
  // up for the fraction the cast drops.
  g.w.Step(static_cast<int>(4.25f / food->travelSpeed / test::TestWorld::kFrame) + 1);
  EXPECT_NEAR(At().x, finger.x, 0.02f);
  EXPECT_NEAR(At().y, finger.y, 0.02f);
  EXPECT_FLOAT_EQ(At().z, 1);

  // A wobble of at most 0.1 units starts no new leg.
  const Vec3 leg = food->cachedTargetPosition;
  // Only 0.08 from the target of the current leg, so that target must stay exactly as it was; the
  // next move, 0.3 away, has to replace it.
  g.Touch(T::TouchMove, finger + Vec3{0.08f, 0, 0});
  g.w.Step();
  EXPECT_EQ(food->cachedTargetPosition, leg);
  g.Touch(T::TouchMove, finger + Vec3{0.3f, 0, 0});
  g.w.Step();
  EXPECT_NE(food->cachedTargetPosition, leg);
}

TEST_F(Food, ReleasedFarAwayItTakesLongerToComeHome) {
  for (const float distance : {1.5f, 4.5f}) {
    SCOPED_TRACE(distance);
    food->Grabbed();
    food->transform().SetPosition(home + Vec3{0, distance, 0});
    food->Release();
    EXPECT_TRUE(food->collider()->enabled());
    EXPECT_TRUE(food->shadowGO->activeSelf());
    // Adding 0.5 rounds to the nearest whole frame. One frame before that the food must still be
    // on its way, one frame after it must be home, so three times the distance takes about three
    // times as long.
    const int frames = static_cast<int>(distance / food->travelSpeed / test::TestWorld::kFrame + 0.5f);
    g.w.Step(frames - 1);
    EXPECT_GT((At() - home).Length(), 0.01f) << "home too soon";
    g.w.Step(2);
    EXPECT_LT((At() - home).Length(), 0.001f);
  }
}

TEST_F(Food, EatenItFadesAndDealtAgainItStandsOnItsShadow) {
  food->Grabbed()->Follow();
  food->Eaten();
  g.w.Step(4);
  EXPECT_FALSE(food->isFollowing());
  EXPECT_LT(Alpha(), 0.01f);
  EXPECT_FALSE(food->collider()->enabled());

  food->transform().SetPosition({1, 1, 0});
  // The position has to be set first, since the reset takes the food's current place as its new
  // origin.
  food->ResetFruit();
  g.w.Step(4);
  EXPECT_NEAR(Alpha(), 1, 0.001f);
  EXPECT_TRUE(food->collider()->enabled());
  EXPECT_TRUE(food->shadowGO->activeSelf());
  EXPECT_EQ(food->origin, (Vec3{1, 1, 0}));

  // No frame is stepped from here on, so a zero duration must set the alpha within the call
  // itself.
  food->Hide(0);  // at once, without the tween
  EXPECT_FLOAT_EQ(Alpha(), 0);
  EXPECT_FALSE(food->alphaTween->isPlaying);
  food->Show(0);
  EXPECT_FLOAT_EQ(Alpha(), 1);
}

}  // namespace
