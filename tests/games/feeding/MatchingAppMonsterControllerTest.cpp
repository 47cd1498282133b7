// A monster's sad face: 1.6 s after the first failure, not extended by a second.
#include <gtest/gtest.h>

#include "games/feeding/FeedingWorld.h"
#include "games/feeding/MatchingAppMonsterController.h"

namespace {

TEST(Monster, ASadFaceLastsOnePointSixSecondsFromTheFirstFailure) {
  test::FeedingWorld g;
  g.Live(R"({ "objects": [ { "name": "Monster",
      "components": [ { "type": "MatchingAppMonsterController", "normalParts": [ "#eyes", "#mouth" ], "sadParts": [ "#sad" ] } ],
      "children": [ { "id": "eyes", "name": "Eyes" }, { "id": "mouth", "name": "Mouth" },
                    { "id": "sad", "name": "Sad", "active": false } ] } ] })");
  auto* monster = g.w->FindObjectOfType<quibbo::MatchingAppMonsterController>();
  ASSERT_NE(monster, nullptr);
  auto normal = [&] {
    return monster->normalParts[0]->activeSelf() && monster->normalParts[1]->activeSelf() &&
           !monster->sadParts[0]->activeSelf();
  };
  g.w.Step();
  monster->Sad();
  EXPECT_FALSE(normal());
  g.w.Step(10);
  monster->Sad();  // a second failure, 1 s later
  EXPECT_FALSE(normal());
  g.w.Step(5);
  EXPECT_FALSE(normal());
  g.w.Step(2);
  EXPECT_TRUE(normal()) << "back 1.6 s after the first";
  monster->PlayHappy();  // without an animated character: nothing, quietly
}

}  // namespace
