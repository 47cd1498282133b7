// The effects on the pool: the twinkling star's fade before it is free, the reward star's flight
// and hide, the character's flight, the confetti's timer.
#include <gtest/gtest.h>

#include "core/tween/AlphaTween.h"
#include "core/tween/BezierPositionTween.h"
#include "core/tween/RotationTween.h"
#include "core/vfx/ConfettiPSystemController.h"
#include "core/vfx/LittleStarVfx.h"
#include "core/vfx/MatchingAppStarVfx.h"
#include "core/vfx/QuibboVfx.h"
#include "core/vfx/VfxFixture.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using quibbo::VfxType;

// Takes effects through their life in frames of 0.25 s and checks when each is in use and when it
// is free again. The pooled ones follow one order: Kind registers a template, Build makes the
// pool, Get takes an instance and StartVfx begins it, after which isActive tells whether it is
// still busy. Switching the target off also stops the effects started on it, which the tests use
// to interrupt fades. The confetti tests use no pool; they make a controller and a particle system
// directly and record the controller's events.
constexpr float kFrame = 0.25f;

// The gradient has a single key, so it gives the same colour wherever it is sampled and the test
// can compare exactly. The 0.5 s fade lasts two frames.
constexpr const char* kLittleStar = R"({"objects": [
  { "id": "star", "name": "LittleStar", "components": [
      { "type": "SpriteRenderer" },
      { "type": "AlphaTween", "playbackTime": 0.5 },
      { "type": "LittleStarVfx", "sprite": "#star",
        "gradient": { "colorKeys": [ { "time": 0, "color": [1, 0.8, 0.2, 1] } ] } } ],
    "children": [ { "name": "Spin", "components": [ { "type": "RotationTween" } ] } ] } ]})";

// Flight and fade both take 0.5 s, which is two frames.
constexpr const char* kRewardStar = R"({"objects": [
  { "name": "RewardStar", "components": [
      { "type": "SpriteRenderer" },
      { "type": "BezierPositionTween", "playbackTime": 0.5 },
      { "type": "AlphaTween", "playbackTime": 0.5 },
      { "type": "MatchingAppStarVfx" } ] } ]})";

constexpr const char* kQuibbo = R"({"objects": [
  { "name": "Quibbo", "components": [
      { "type": "RotationTween", "to": [0, 0, 15], "playbackTime": 0.25 },
      { "type": "BezierPositionTween" },
      { "type": "QuibboVfx" } ],
    "children": [ { "name": "Look", "components": [ { "type": "SpriteRenderer" } ] } ] } ]})";

struct Effects : test::VfxFixture {
  engine::GameObject* target = g.w.Make("Target");
};

TEST_F(Effects, LittleStarTwinklesWithinItsRanges) {
  Kind(VfxType::LITTLE_STAR_VFX, kLittleStar);
  Build(1);
  // The values are drawn at random, so several rounds are checked; a single one could fall within
  // the ranges by luck.
  for (int i = 0; i < 8; ++i) {
    auto* star = Get<quibbo::LittleStarVfx>(VfxType::LITTLE_STAR_VFX);
    ASSERT_TRUE(star && star->alphaTween && star->rotationTween);
    star->StartVfx(&target->transform(), {}, 0);
    star->RandomizeSize();
    EXPECT_GE(star->alphaTween->to, 0.4f);
    EXPECT_LE(star->alphaTween->to, 0.8f);
    // The star may turn either way, so only the size of the full turn is compared.
    EXPECT_EQ(std::abs(star->rotationTween->to.z), 360);
    EXPECT_GE(star->rotationTween->playbackTime, 3);
    EXPECT_LE(star->rotationTween->playbackTime, 8);
    EXPECT_EQ(star->sprite->color, engine::Color(1, 0.8f, 0.2f, 1));
    EXPECT_GE(star->transform().localScale().x, 0.4f);
    EXPECT_LE(star->transform().localScale().x, 1);
    // The qualified call skips the star's own Disable and its fade, so the copy is free for the
    // next round at once.
    star->Vfx::Disable();
  }
}

TEST_F(Effects, LittleStarIsFreeOnlyOnceItsFadeHasRun) {
  Kind(VfxType::LITTLE_STAR_VFX, kLittleStar);
  Build(1);
  auto* star = Get<quibbo::LittleStarVfx>(VfxType::LITTLE_STAR_VFX);
  star->StartVfx(&target->transform(), {}, 0);
  g.w.Step(4, kFrame);
  star->Disable();
  g.w.Step(1, kFrame);
  EXPECT_TRUE(star->isActive) << "fading";
  EXPECT_NE(Get(VfxType::LITTLE_STAR_VFX), star) << "the pool does not hand it out meanwhile";
  star->Disable();  // restarts the fade, not the timer
  // This frame reaches 0.5 s after the first Disable. Had the second call restarted the timer, the
  // star would stay busy until 0.75 s.
  g.w.Step(1, kFrame);
  EXPECT_FALSE(star->isActive);
  EXPECT_FALSE(star->gameObject().activeSelf());
  EXPECT_FALSE(star->IsRoutineActive("disable"));
}

TEST_F(Effects, LittleStarThatCannotFadeIsFreedAnyway) {
  Kind(VfxType::LITTLE_STAR_VFX, kLittleStar);
  Build(1);
  auto* star = Get<quibbo::LittleStarVfx>(VfxType::LITTLE_STAR_VFX);

  // Disabled while its target is hidden: nothing can fade, so it is freed at once.
  star->StartVfx(&target->transform(), {}, 0);
  target->SetActive(false);
  star->Disable();
  EXPECT_FALSE(star->isActive);
  EXPECT_FALSE(star->IsRoutineActive("disable"));

  // Hidden in the middle of its fade: the fade's timer is gone, and a later Disable still frees it.
  target->SetActive(true);
  star->StartVfx(&target->transform(), {}, 0);
  star->Disable();
  // Switching the target off drops the star's running routine, and switching it on again does not
  // bring the routine back.
  target->SetActive(false);
  target->SetActive(true);
  // One second is twice the fade's length, so a surviving timer would have freed the star by now.
  g.w.Step(4, kFrame);
  EXPECT_TRUE(star->isActive) << "the dropped timer freed nothing";
  star->Disable();
  g.w.Step(2, kFrame);
  EXPECT_FALSE(star->isActive);
}

TEST_F(Effects, RewardStarFliesItsBentPathAndFreesItselfAfterHiding) {
  Kind(VfxType::MATCHING_APP_STAR, kRewardStar);
  Build(1);
  auto* star = Get<quibbo::MatchingAppStarVfx>(VfxType::MATCHING_APP_STAR);
  ASSERT_TRUE(star && star->bezierPositionTween && star->alphaTween);
  star->StartVfx(&target->transform(), {0, 0, 0}, engine::Vec3{100, 50, 0});
  EXPECT_LE(star->bezierPositionTween->control.Length(), 2.f) << "the bend lies within 2 units of the start";
  EXPECT_TRUE(star->isActive);
  // Two frames complete the 0.5 s flight and the fade-in together.
  g.w.Step(2, kFrame);
  EXPECT_EQ(star->transform().localPosition(), engine::Vec3(100, 50, 0));
  EXPECT_FLOAT_EQ(star->alphaTween->_value, 1);
  // Two more seconds pass to show that arriving does not free the star by itself.
  g.w.Step(8, kFrame);
  EXPECT_TRUE(star->isActive) << "it waits at the end until hidden";

  star->Hide();
  g.w.Step(1, kFrame);
  EXPECT_TRUE(star->isActive);
  g.w.Step(1, kFrame);
  EXPECT_FALSE(star->isActive) << "freed once its 0.5 s fade has run";
}

TEST_F(Effects, RewardStarHiddenWhileInactiveStaysBusy) {
  Kind(VfxType::MATCHING_APP_STAR, kRewardStar);
  Build(1);
  auto* star = Get<quibbo::MatchingAppStarVfx>(VfxType::MATCHING_APP_STAR);
  star->StartVfx(&target->transform(), {}, engine::Vec3{1, 1, 0});
  target->SetActive(false);
  // The star is inactive here, so its timed release does not get going. Unlike the little star it
  // is not freed at once, and it still counts as in use 2 s after the target returns.
  star->Hide();
  target->SetActive(true);
  g.w.Step(8, kFrame);
  EXPECT_TRUE(star->isActive);
}

TEST_F(Effects, CharacterFliesTowardAMovingTargetAndVanishes) {
  Kind(VfxType::TRACING_APP_QUIBBO, kQuibbo);
  Build(1);
  auto* quibbo = Get<quibbo::QuibboVfx>(VfxType::TRACING_APP_QUIBBO);
  ASSERT_TRUE(quibbo && quibbo->rotationTween && quibbo->sprite);
  quibbo->StartVfx(nullptr, {}, 0);
  EXPECT_TRUE(quibbo->IsRoutineActive("shake"));
  target->transform().SetPosition({10, 0, 0});
  quibbo->MoveTo(&target->transform());
  for (int i = 0; i < 3; ++i) {
    g.w.Step(1, kFrame);
    target->transform().SetPosition(target->transform().position() + engine::Vec3(1, 0, 0));
    // The flight must keep its first start time; a restart on each call would push its end past
    // the fourth frame.
    quibbo->MoveTo(&target->transform());  // changes nothing while flying
  }
  const engine::Vec3 last = quibbo->transform().position();
  EXPECT_GT(last.x, 5);
  // The target began at 10 and moved by 1 in each of three frames, so it stands at 13 here.
  EXPECT_LT(last.x, 13) << "near, not exactly at, the target";
  g.w.Step(1, kFrame);
  EXPECT_FALSE(quibbo->isActive) << "gone 1 s after MoveTo";
  EXPECT_FALSE(quibbo->IsRoutineActive("shake"));
  EXPECT_EQ(quibbo->transform().position(), last) << "the last step makes no further move";
}

TEST_F(Effects, CharacterTwitchesNowAndThen) {
  Kind(VfxType::TRACING_APP_QUIBBO, kQuibbo);
  Build(1);
  auto* quibbo = Get<quibbo::QuibboVfx>(VfxType::TRACING_APP_QUIBBO);
  quibbo->StartVfx();
  int twitches = 0;
  // Progress 0 is reported when a pass of the tween starts, so counting zeros counts twitches.
  quibbo->rotationTween->_onProgress += [&](float p) { twitches += p == 0 ? 1 : 0; };
  // 20 / 4.5 leaves at least 4 whole waits and 20 / 1.5 at most 13; the upper bound below allows
  // one more start.
  g.w.Step(80, kFrame);  // 20 s: between 4 and 13 waits of 1.5 to 4.5 s
  EXPECT_GE(twitches, 4);
  EXPECT_LE(twitches, 14);
}

struct Confetti : ::testing::Test {
  test::GameWorld g;
  // The system is kept from playing by itself and is stopped and cleared, so emission seen later
  // comes from the controller.
  engine::ParticleSystem* particles = [this] {
    auto* p = g.w.Make("Confetti")->AddComponent<engine::ParticleSystem>();
    p->playOnAwake = false;
    p->Stop(true, true);
    return p;
  }();
  // Members initialize in declaration order, so the particles above already exist. The listeners
  // touch `plays` and `stops`, declared below, but run only when an event fires, after the fixture
  // is complete.
  quibbo::ConfettiPSystemController* controller = [this] {
    auto* c = g.w.Make("Controller")->AddComponent<quibbo::ConfettiPSystemController>();
    c->confetti = particles;
    c->onPlay.AddListener([this] { ++plays; });
    c->onStop.AddListener([this] { stops.push_back(g.w->time().time); });
    return c;
  }();
  int plays = 0;
  std::vector<double> stops;  // frame times at which onStop came
};

TEST_F(Confetti, StopBeforeTheTimerEndsItOnce) {
  controller->Play(4);
  EXPECT_TRUE(particles->isEmitting());
  g.w.Step(4, kFrame);
  controller->Stop();
  EXPECT_FALSE(particles->isEmitting());
  // This runs to 6 s, well past the 4 s at which the first timer would have fired.
  g.w.Step(20, kFrame);
  EXPECT_EQ(stops.size(), 1u) << "the cancelled timer does not stop it again at 4 s";
  EXPECT_EQ(plays, 1);
}

TEST_F(Confetti, ASecondPlayKeepsTheRunningTimer) {
  controller->Play(4);
  g.w.Step(8, kFrame);
  controller->Play(4);
  EXPECT_EQ(plays, 2);
  // Now at 2 + 1.75 = 3.75 s, one frame before the first timer is due.
  g.w.Step(7, kFrame);
  EXPECT_TRUE(stops.empty());
  EXPECT_TRUE(particles->isEmitting());
  g.w.Step(1, kFrame);
  ASSERT_EQ(stops.size(), 1u);
  EXPECT_NEAR(stops[0], 4, 1e-6) << "in the frame that reaches 4 s, not 6 s";
  EXPECT_FALSE(particles->isEmitting());
  // This runs to 7 s, past the 6 s at which a timer from the second Play would have fired.
  g.w.Step(12, kFrame);
  EXPECT_EQ(stops.size(), 1u);
}

}  // namespace
