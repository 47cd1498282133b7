// Kids: assembled from their options, blinking, a smile at a time, a glance at a target.
#include <gtest/gtest.h>

#include "core/tween/PositionTween.h"
#include "core/tween/ScaleTween.h"
#include "games/feeding/FeedingWorld.h"
#include "games/feeding/KidController.h"
#include "games/feeding/KidHead.h"
#include "games/feeding/KidLimbs.h"
#include "games/feeding/KidMouth.h"

namespace {

// Builds a kid from a small inline scene in which every part has a single option, so the outcome
// does not depend on chance. The parts must exist as soon as the scene is live; the tests then
// step frames to watch the blink and the smile, which run as named routines on the head and the
// mouth. A second root object serves as something to look at.
struct Kid : ::testing::Test {
  void SetUp() override {
    // One option of each part: the kid always gets that part.
    g.Live(R"({ "objects": [ { "name": "Kid",
        "components": [ { "type": "KidController",
                          "headOptions": [ "prefabs/feeding/kids/head_tan_1.json" ], "headPivotPoint": "#head",
                          "armsOptions": [ "prefabs/feeding/kids/arms_tan_2.json" ], "armsPivotPoint": "#arms",
                          "legsOptions": [ "prefabs/feeding/kids/legs_tan_0.json" ], "legsPivotPoint": "#legs" } ],
        "children": [ { "id": "head", "name": "Head" }, { "id": "arms", "name": "Arms" }, { "id": "legs", "name": "Legs" } ] },
      { "id": "target", "name": "Target", "components": [ { "type": "Transform", "localPosition": [10, 0, 0] } ] } ] })");
    kid = g.w->FindObjectOfType<quibbo::KidController>();
    ASSERT_TRUE(kid && kid->head && kid->arms && kid->legs);
  }
  test::FeedingWorld g;
  quibbo::KidController* kid = nullptr;
};

TEST_F(Kid, IsAssembledAndBlinksFromItsFirstFrame) {
  EXPECT_EQ(kid->head->transform().parent()->gameObject().name(), "Head");
  EXPECT_EQ(kid->arms->transform().parent()->gameObject().name(), "Arms");
  EXPECT_EQ(kid->legs->transform().localPosition(), (engine::Vec3{}));
  g.w.Step();
  EXPECT_TRUE(kid->head->IsRoutineActive("blinking"));
  EXPECT_TRUE(kid->head->eyes->isPlaying) << "the first blink comes at once";
}

TEST_F(Kid, ASmileDuringASmileIsIgnoredAndTheEyesLookAtTheTarget) {
  g.w.Step();
  quibbo::KidMouth* mouth = kid->head->mouth.Get();
  ASSERT_TRUE(mouth && mouth->smileTween);
  kid->Smile();
  g.w.Step(5);
  // Read in the middle of the smile. No frame passes before the second call, so the value can only
  // differ if that call restarted the tween.
  const float progress = mouth->smileTween->value;
  kid->Smile();
  EXPECT_FLOAT_EQ(mouth->smileTween->value, progress) << "restarted";
  g.w.Step(20);
  EXPECT_FALSE(mouth->IsRoutineActive("smile"));

  EXPECT_FALSE(kid->EyesPointing());
  // The target is the last root in the scene text, so adding another object after it would change
  // what the kid looks at.
  engine::GameObject* target = &g.w->activeScene().roots().back()->gameObject();
  kid->EyesPointAt(target);
  EXPECT_TRUE(kid->EyesPointing());
  // The target lies 10 units along x, yet the pupils go no further than their maximum travel. The
  // end point of their tween is checked, so no frame is needed.
  EXPECT_NEAR(kid->head->pupils->to.x, kid->head->maxPupilTravelDistance, 0.01f);
  EXPECT_NEAR(kid->head->pupils->to.y, 0, 0.01f);
}

}  // namespace
