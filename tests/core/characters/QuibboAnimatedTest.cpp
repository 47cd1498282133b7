// The Quibbo characters: out-of-step idling, one look over all parts, the extra animation now and
// then, blinking by swapping the eyes, flying to a target while fading away, and a kept marker
// put away and shown again.
#include <gtest/gtest.h>

#include "core/characters/QuibboAnimated.h"
#include "core/tween/AlphaTween.h"
#include "core/vfx/GameWorld.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using quibbo::QuibboAnimated;

class QuibboAnimatedTest : public ::testing::Test {
 protected:
  engine::GameObject* Monster(const std::string& extra = "") {
    auto roots = g.Live(R"({"objects": [{"prefab": "prefabs/characters/pipa.json")" + extra + "}]}");
    return roots.empty() ? nullptr : roots[0];
  }
  static engine::GameObject* Child(engine::GameObject* root, const char* path) {
    return &root->transform().Find(path)->gameObject();
  }
  test::GameWorld g;
};

TEST_F(QuibboAnimatedTest, CharactersIdleOutOfStepAndTakeOneLookOnEveryPart) {
  std::vector<float> phases;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* m = Monster(R"(, "set": {"QuibboAnimated.assignRandom": true})");
    auto* q = m->GetComponent<QuibboAnimated>();
    ASSERT_NE(q, nullptr);
    ASSERT_EQ(q->parts.list.size(), 9u);  // the rig's seven and the sad eyes and mouth
    const engine::AnimatorStateInfo idle = q->stateMachine->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    phases.push_back(idle.normalizedTime);
    // Whatever look was drawn, every part shows the same one.
    int look = -1;
    for (const quibbo::QuibboPart& part : q->parts.list) {
      const auto& variants = part.sprites.list;
      const auto at = std::find(variants.begin(), variants.end(), part.part->sprite);
      ASSERT_NE(at, variants.end());
      if (look < 0) look = static_cast<int>(at - variants.begin());
      EXPECT_EQ(at - variants.begin(), look);
    }
  }
  std::sort(phases.begin(), phases.end());
  EXPECT_LT(std::unique(phases.begin(), phases.end()) - phases.begin(), 5);
  EXPECT_GT(phases.back() - phases.front(), 0.05f) << "not in step";
}

TEST_F(QuibboAnimatedTest, TheExtraAnimationComesEveryFewSecondsAndBlinksSwapTheEyes) {
  engine::GameObject* m = Monster();
  auto* animator = m->GetComponent<engine::Animator>();
  engine::GameObject* open = Child(m, "Rig/Eyes");
  engine::GameObject* closed = Child(m, "Rig/EyesClosed");
  int extras = 0, blinkFrames = 0, bothOrNeither = 0;
  bool wasExtra = false;
  for (int frame = 0; frame < 400; ++frame) {  // 20 s at 0.05 s
    g.w.Step(1, 0.05f);
    const bool extra = animator->GetCurrentAnimatorStateInfo(0).IsName("Extra");
    if (extra && !wasExtra) ++extras;
    wasExtra = extra;
    if (closed->activeSelf()) ++blinkFrames;
    if (closed->activeSelf() == open->activeSelf()) ++bothOrNeither;
  }
  EXPECT_GE(extras, 2);  // one every 3.5 to 7 s, each 1.4 s long
  EXPECT_LE(extras, 5);
  EXPECT_GT(blinkFrames, 0);
  EXPECT_EQ(bothOrNeither, 0) << "exactly one pair of eyes shows at any time";
}

TEST_F(QuibboAnimatedTest, AMarkerFliesToItsTargetAndIsGoneAfterItsFade) {
  engine::GameObject* m = Monster(R"(, "components": [{"type": "AlphaTween", "propagate": true, "playbackTime": 0.5}])");
  engine::GameObject* target = g.w.Make("Ship");
  target->transform().SetPosition({4, 2, 0});
  auto* q = m->GetComponent<QuibboAnimated>();
  ASSERT_TRUE(q->alphaTween);
  engine::Ref<engine::GameObject> alive(m);
  q->MoveTo(engine::Ref<engine::GameObject>(target));
  g.w.Step(6, 0.1f);  // 0.6 s: half way, towards a target that moves
  target->transform().SetPosition({6, 2, 0});
  EXPECT_GT(m->transform().position().x, 1.5f);
  g.w.Step(7, 0.1f);  // 1.3 s: arrived, fading since 1 s
  EXPECT_NEAR(m->transform().position().x, 6, 0.6f);
  EXPECT_TRUE(alive);
  g.w.Step(4, 0.1f);  // 1.7 s: the 0.5 s fade is over
  EXPECT_FALSE(alive);
}

// A marker its keeper shows again: switched off (not destroyed) once its fade is over, and back
// as a new copy stands, able to fly and fade out once more.
TEST_F(QuibboAnimatedTest, AKeptMarkerIsPutAwayAfterItsFadeAndFliesAgainOnceReused) {
  engine::GameObject* m = Monster(R"(, "components": [{"type": "AlphaTween", "propagate": true, "playbackTime": 0.5}])");
  engine::GameObject* target = g.w.Make("Ship");
  target->transform().SetPosition({4, 2, 0});
  auto* q = m->GetComponent<QuibboAnimated>();
  q->putAwayWhenHidden = true;
  engine::Ref<engine::GameObject> alive(m);
  for (int round = 0; round < 2; ++round) {
    m->transform().SetPosition({0, 0, 0});
    q->MoveTo(engine::Ref<engine::GameObject>(target));
    g.w.Step(13, 0.1f);  // arrived, fading since 1 s
    EXPECT_NEAR(m->transform().position().x, 4, 0.6f) << "round " << round;
    EXPECT_TRUE(m->activeSelf()) << "round " << round;
    g.w.Step(4, 0.1f);  // the fade is over
    ASSERT_TRUE(alive) << "round " << round;
    EXPECT_FALSE(m->activeSelf()) << "round " << round;

    q->Reuse();
    EXPECT_TRUE(m->activeInHierarchy());
    EXPECT_TRUE(q->stateMachine->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    q->Show();
    bool extra = false;
    for (int frame = 0; frame < 80; ++frame) {  // 8 s: the extra animation comes every 3.5 to 7 s
      g.w.Step(1, 0.1f);
      extra = extra || q->stateMachine->GetCurrentAnimatorStateInfo(0).IsName("Extra");
    }
    EXPECT_TRUE(extra) << "round " << round;
    EXPECT_GT(q->alphaTween->_value, 0.9f) << "round " << round;
  }
}

}  // namespace
