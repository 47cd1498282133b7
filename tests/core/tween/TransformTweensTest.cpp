// The kinds that drive transforms: rotation's stored angles, the curved path and its backward
// pass, clamped against unclamped overshoot, squash and stretch, value tweens, random floaters,
// the position tween's own frame step against the general one, and neighbours stepped as a run
// against the same tweens stepped one at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/tween/BezierPositionTween.h"
#include "core/tween/PositionTween.h"
#include "core/tween/RandomFloaterTween.h"
#include "core/tween/RotationTween.h"
#include "core/tween/ScaleTween.h"
#include "core/tween/SquishStretchTween.h"
#include "core/tween/ValueTween.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

using quibbo::PlaybackDirection;
using quibbo::RepeatType;
// Drives tweens either directly through `AtProgress` or by playing them and stepping a world, then
// compares the transform, the stored fields or the numbers sent to listeners. The later tests
// build the same tweens twice, so that one set takes the short route and the other the general
// one, apply identical changes to both and demand exactly equal results. `RunScene` and `RunProbe`
// serve the last of these: they write the state of all tweens into a text log at several moments
// within a frame, and the two logs are compared whole.
constexpr auto F = PlaybackDirection::FORWARD;
constexpr auto B = PlaybackDirection::BACKWARD;

// The members initialise in this order, each from the one before. `tr` stays bound to the
// transform `g` has at construction, so a test that needs a rectangle must use another object:
// replacing the transform of `g` would leave `tr` dangling.
struct TransformTweens : ::testing::Test {
  test::TestWorld w;
  engine::GameObject* g = w.Make("tweened");
  engine::Transform& tr = g->transform();
};

// Playing forward between angles of different sign takes the positive one down by a full turn: 30
// becomes -330 and 350 becomes -10. Halfway from -30 to -330 is -180, which is read back as
// written and not wrapped to 180.
TEST_F(TransformTweens, RotationStoresItsOneSidedAngles) {
  struct Row {
    float from, to;
    bool forward;
    float storedFrom, storedTo, midway;
  };
  const Row rows[] = {
      {-30, 30, true, -30, -330, -180},  // 300 degrees through -180
      {350, -10, true, -10, -10, -10},   // no turn at all
      {10, 90, true, 10, 90, 50},        // same signs: as given
      {-30, 30, false, -30, 30, 0},      // backward: no adjustment
  };
  for (const Row& row : rows) {
    auto* t = g->AddComponent<quibbo::RotationTween>();
    t->playbackTime = 1;
    t->from = {0, 0, row.from};
    t->to = {0, 0, row.to};
    // After the first pass both adjusted angles are negative, so a second play must leave them
    // alone. Taking off another 360 would show as -690 in the first row.
    for (int pass = 0; pass < 2; ++pass) {  // the second pass finds the angles already adjusted
      if (row.forward) t->PlayForward(true);
      else t->PlayBackward(true);
      EXPECT_FLOAT_EQ(t->from.z, row.storedFrom) << row.from << " -> " << row.to << ", pass " << pass;
      EXPECT_FLOAT_EQ(t->to.z, row.storedTo) << row.from << " -> " << row.to << ", pass " << pass;
      w.Step(5);
      EXPECT_NEAR(tr.localEulerAngles().z, row.midway, 1e-3) << row.from << " -> " << row.to;
    }
    // All rows share `g`; a tween left in place would go on writing the same rotation during the
    // next row.
    w->DestroyImmediate(t);
  }
}

// Backward progress counts from the `to` end, so 0.1 forward and 0.9 backward name the same point
// of the curve.
TEST_F(TransformTweens, BezierBackwardPassRetracesTheForwardPath) {
  auto* t = g->AddComponent<quibbo::BezierPositionTween>();
  t->from = {0, 0};
  t->control = {0, 4};  // an offset from `from`
  t->to = {4, 0};
  t->playbackTime = 1;
  for (float p : {0.f, 0.1f, 0.35f, 0.5f, 0.8f}) {
    t->AtProgress(p, F);
    const engine::Vec3 forward = t->_value;
    t->AtProgress(1 - p, B);
    EXPECT_NEAR(t->_value.x, forward.x, 1e-5) << p;
    EXPECT_NEAR(t->_value.y, forward.y, 1e-5) << p;
  }
  // At 0.5 the weights are 0.25, 0.5 and 0.25, which gives x = 0.25 * 4 = 1 and y = 0.5 * 4 = 2.
  // With the start at the origin, the control offset and the control point are the same numbers.
  const engine::Vec2 mid = quibbo::BezierPositionTween::GetBezierPoint({0, 0}, {0, 4}, {4, 0}, 0.5f);
  EXPECT_EQ(mid, engine::Vec2(1, 2));
  t->PlayBackward(true);
  EXPECT_EQ(tr.localPosition(), engine::Vec3(4, 0, 0)) << "backward starts at `to`";
  // Eleven steps run just past the one-second pass, so the tween stops and its last write is the
  // end point.
  w.Step(11);
  EXPECT_FALSE(t->isPlaying);
  EXPECT_EQ(tr.localPosition(), engine::Vec3(0, 0, 0)) << "and ends exactly at `from`";
}

TEST_F(TransformTweens, PositionsGoToTheRectangleTheLocalOrTheWorldPosition) {
  struct Row {
    const char* what;
    bool bezier, rect, local;
    const char* written;  // "anchored", "local" or "world"
  };
  const Row rows[] = {
      {"position, rectangle", false, true, false, "anchored"},  // a rectangle wins over `local`
      {"position, local", false, false, true, "local"},
      {"position, world", false, false, false, "world"},
      {"curve, rectangle", true, true, true, "anchored"},
      {"curve, rectangle, world", true, true, false, "world"},  // `localPosition` false wins
      {"curve, local", true, false, true, "local"},
  };
  engine::GameObject* parent = w.Make("parent");
  // The shifted parent keeps local and world positions apart: a world position of (2, 3, 0) is a
  // local one of (-3, 3, 0). Without the shift, writing to the wrong one would go unnoticed.
  parent->transform().SetLocalPosition({5, 0, 0});
  for (const Row& row : rows) {
    engine::GameObject* o = w.Make(row.what, parent);
    engine::RectTransform* rect = row.rect ? &engine::EnsureRectTransform(*o) : nullptr;
    if (rect) rect->SetAnchoredPosition({-1, -1});
    if (row.bezier) {
      auto* t = o->AddComponent<quibbo::BezierPositionTween>();
      t->localPosition = row.local;
      t->to = {2, 3};
      t->AtProgress(1, F);
    } else {
      auto* t = o->AddComponent<quibbo::PositionTween>();
      t->local = row.local;
      t->to = {2, 3, 0};
      t->AtProgress(1, F);
      t->FromCurrentPosition();
      // `FromCurrentPosition` reads the local position even when the tween writes the world one,
      // so the world row expects (-3, 3, 0) in `from` and not the (2, 3, 0) it has just written.
      // With a rectangle it reads the anchored position.
      const engine::Vec3 expected = rect ? engine::Vec3(2, 3, 0) : o->transform().localPosition();
      EXPECT_EQ(t->from, expected) << row.what;
    }
    const std::string written = row.written;
    // `rect` is dereferenced only for "anchored", so a row with that word must also ask for a
    // rectangle.
    const engine::Vec3 got = written == "anchored" ? engine::Vec3(rect->anchoredPosition(), 0)
                             : written == "local"  ? o->transform().localPosition()
                                                   : o->transform().position();
    EXPECT_EQ(got, engine::Vec3(2, 3, 0)) << row.what;
  }
}

TEST_F(TransformTweens, BezierHelpersClampAndMeasure) {
  using B2 = quibbo::BezierPositionTween;
  EXPECT_EQ(B2::GetBezierPoint({0, 0}, {1, 1}, {2, 0}, 1.5f), engine::Vec2(2, 0)) << "time clamped";
  EXPECT_EQ(B2::GetBezierPoint({0, 0}, {1, 1}, {2, 0}, -1), engine::Vec2(0, 0));
  // With the control point halfway between the ends, x is 2t, so the pieces add up to the straight
  // distance of 2. In the next two checks a last argument of 0 or less gives a length of 0,
  // although the ends are 2 apart.
  EXPECT_FLOAT_EQ(B2::BezierLength({0, 0}, {1, 0}, {2, 0}, 10), 2) << "a straight curve";
  EXPECT_FLOAT_EQ(B2::BezierLength({0, 0}, {1, 5}, {2, 0}, 0), 0);
  EXPECT_FLOAT_EQ(B2::BezierLength({0, 0}, {1, 5}, {2, 0}, -3), 0);
}

TEST_F(TransformTweens, OvershootBouncesScaleButStopsPositionAtItsEnd) {
  // The middle key is worth 1.2 at half time, where `w.Step(5)` lands. The scale goes to 1 + 1.2 *
  // 1 = 2.2, while the position would reach 12 and is held at 10.
  quibbo::EasingCurve overshoot{{{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}}};
  auto* scale = g->AddComponent<quibbo::ScaleTween>();
  scale->from = {1, 1, 1};
  scale->to = {2, 2, 2};
  scale->curve = overshoot;
  engine::GameObject* other = w.Make("mover");
  auto* move = other->AddComponent<quibbo::PositionTween>();
  move->to = {10, 0, 0};
  move->curve = overshoot;
  for (quibbo::TweenBase* t : {static_cast<quibbo::TweenBase*>(scale), static_cast<quibbo::TweenBase*>(move)}) {
    t->playbackTime = 1;
    t->PlayForward(true);
  }
  w.Step(5);
  EXPECT_NEAR(tr.localScale().x, 2.2f, 1e-4) << "20 % past the distance";
  EXPECT_NEAR(other->transform().localPosition().x, 10, 1e-4) << "clamped at `to`";
  w.Step(5);
  EXPECT_NEAR(tr.localScale().x, 2, 1e-4);
  EXPECT_NEAR(other->transform().localPosition().x, 10, 1e-4);
}

TEST_F(TransformTweens, SquishStretchPulsesAroundOne) {
  auto* t = g->AddComponent<quibbo::SquishStretchTween>();
  struct Row {
    float progress;
    PlaybackDirection direction;
    float s;  // the linear curve at the path time
  };
  // The path time is the progress going forward and 1 minus the progress going backward, so 0.25
  // backward gives 0.75 and a scale of (0.25, 1.75, 1). At 1 forward the width is 0 and the height
  // 2.
  const Row rows[] = {{0.5f, F, 0.5f}, {0.25f, F, 0.25f}, {0.25f, B, 0.75f}, {1, F, 1}, {1, B, 0}};
  for (const Row& row : rows) {
    t->AtProgress(row.progress, row.direction);
    EXPECT_EQ(tr.localScale(), engine::Vec3(1 - row.s, 1 + row.s, 1)) << row.progress;
  }
  t->OnReset();
  EXPECT_EQ(tr.localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(TransformTweens, ValueTweenSendsItsNumberBackAndForth) {
  auto* t = g->AddComponent<quibbo::ValueTween>();
  std::vector<float> sent;
  t->_onProgress.Add([&](float v) { sent.push_back(v); });
  t->from = 1;
  t->to = 0.15f;
  t->playbackTime = 1;
  t->repeat = RepeatType::PING_PONG;
  t->PlayForward(true);
  // Quarter-second steps move the number by 0.85 / 4 = 0.2125, so a pass sends five numbers and a
  // period, there and back, sends ten.
  w.Step(20, 0.25f);
  // Each end is sent twice: once ending a pass, once starting the next.
  const std::vector<float> onePeriod = {1, 0.7875f, 0.575f, 0.3625f, 0.15f, 0.15f, 0.3625f, 0.575f, 0.7875f, 1};
  // Two whole periods must be present, so that the wrapped index below compares later periods with
  // the first one instead of checking a single run.
  ASSERT_GE(sent.size(), 2 * onePeriod.size());
  for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_NEAR(sent[i], onePeriod[i % onePeriod.size()], 1e-5) << i;
  EXPECT_TRUE(t->isPlaying);
  sent.clear();
  t->OnReset();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FLOAT_EQ(sent[0], t->playbackDirection == F ? 1 : 0.15f) << "the start of the current direction";
}

TEST_F(TransformTweens, RandomFloaterNeverStopsUntilItsObjectSleeps) {
  tr.SetLocalPosition({0, 0, 0});
  auto* t = g->AddComponent<quibbo::RandomFloaterTween>();
  EXPECT_TRUE(t->IsRoutineActive("animation"));
  EXPECT_FLOAT_EQ(t->playbackTime, 0) << "the first path, between zero points, lasts 0 s";
  w.Step();
  EXPECT_GT(t->playbackTime, 0) << "replaced in the next frame";
  engine::Vec3 last = tr.localPosition();
  int still = 0;
  // Positions are compared between consecutive frames, so a single frame without movement fails
  // the test. The distance limit follows the tween's own `magnitude`, and z has to stay 0 because
  // the floating happens in the plane.
  for (int i = 0; i < 300; ++i) {
    w.Step(1, 0.05f);
    const engine::Vec3 p = tr.localPosition();
    EXPECT_LT(p.Length(), 2 * t->magnitude + 0.1f);
    EXPECT_EQ(p.z, 0);
    if (p == last) ++still;
    last = p;
  }
  EXPECT_EQ(still, 0) << "it never rests";
  // Switching the object off ends the movement for good. A routine listed under its name is
  // therefore no proof that it still runs, and code that needs to know must look at the position.
  g->SetActive(false);
  g->SetActive(true);
  w.Step(100, 0.05f);
  const engine::Vec3 settled = tr.localPosition();
  w.Step(10, 0.05f);
  EXPECT_EQ(tr.localPosition(), settled) << "the routine is not restarted by activation";
  EXPECT_TRUE(t->IsRoutineActive("animation")) << "its name stays listed";
}

TEST_F(TransformTweens, RandomFloaterRoutineOutlivesItsComponentHarmlessly) {
  auto* t = g->AddComponent<quibbo::RandomFloaterTween>();
  w.Step(3);
  w->Destroy(t);
  // The steps after the removal matter more than the final check: they are the frames in which the
  // routine could resume without its component.
  w.Step(10);
  EXPECT_EQ(g->GetComponent<quibbo::RandomFloaterTween>(), nullptr);
}

// A position tween without listeners writes most frames itself; one with a listener takes the
// general step every frame. Side by side, under the same changes, they must agree exactly.
TEST(PositionTweenFrame, WritesWhatTheGeneralStepWrites) {
  struct Row {
    const char* what;
    std::function<void(quibbo::PositionTween&)> setup;
    // Before the frame numbered `frame` (from 0), on each tween.
    std::function<void(int frame, quibbo::PositionTween&)> change;
  };
  const auto none = [](int, quibbo::PositionTween&) {};
  const Row rows[] = {
      {"ping-pong across pass ends", [](auto& t) { t.repeat = RepeatType::PING_PONG; }, none},
      {"restarting loop", [](auto& t) { t.repeat = RepeatType::ZERO_TO_ONE; }, none},
      {"single pass, then rest", [](auto&) {}, none},
      {"backward, unscaled time", [](auto& t) {
         t.repeat = RepeatType::PING_PONG;
         t.unscaledTime = true;
         t.PlayBackward(true);
       }, none},
      {"eased two keys, then three keys mid-pass", [](auto& t) { t.curve.keys = {{0, 0, 0, 0}, {1, 1, 0, 0}}; },
       [](int frame, auto& t) {
         // The curve goes from two keys to three in the middle of a pass, so anything worked out
         // from the old keys has to be renewed.
         if (frame == 5) t.curve.keys = {{0, 0, 2, 2}, {0.5f, 0.8f, 0, 0}, {1, 1, 0, 0}};
       }},
      {"world position under a moving parent", [](auto& t) { t.local = false; },
       [](int frame, auto& t) { t.transform().parent()->SetLocalPosition({frame * 0.5f, 0, 0}); }},
      {"fields changed while playing", [](auto& t) { t.repeat = RepeatType::PING_PONG; },
       [](int frame, auto& t) {
         // These changes come while a pass is under way, so neither tween may go on with a length,
         // end, progress or direction noted when play began. The stop at frame 20 and the play at
         // frame 24 pass false, which leaves out the reset and the restart.
         if (frame == 4) t.playbackTime = 0.35f;
         if (frame == 9) t.to = {-4, 1, 2};
         if (frame == 12) t.value = 0.1f;
         if (frame == 15) t.playbackDirection = PlaybackDirection::BACKWARD;
         if (frame == 20) t.StopTween(false);
         if (frame == 24) t.PlayForward(false);
       }},
      {"keys cut in place mid-pass (the same storage, shorter)", [](auto& t) { t.repeat = RepeatType::PING_PONG; },
       [](int frame, auto& t) {
         // Shrinking a vector does not move its storage, so the address of the keys stays the same
         // and only their count tells that the curve has changed.
         if (frame == 7) t.curve.keys.resize(1);
       }},
      {"a bound listener added, then removed", [](auto& t) { t.repeat = RepeatType::PING_PONG; },
       [](int frame, auto& t) {
         if (frame == 5) t.onProgress.AddListener([](float) {});
         if (frame == 9) t.onProgress.RemoveAllListeners();
       }},
      // A replaced transform is freed; the tween writes the one its object has now.
      {"transform replaced mid-pass", [](auto& t) { t.repeat = RepeatType::PING_PONG; },
       [](int frame, auto& t) {
         if (frame == 6) engine::EnsureRectTransform(t.gameObject());
       }},
  };
  for (const Row& row : rows) {
    test::TestWorld w;
    // Half speed turns a 0.05 s frame into 0.025 s. A pass of 0.6 s then takes 24 frames, and the
    // 30 frames of a row go beyond its end; in unscaled time it takes 12.
    w->time().timeScale = 0.5f;
    engine::GameObject* parent = w.Make("parent");
    parent->transform().SetLocalScale({2, 2, 1});
    quibbo::PositionTween* tweens[2];
    for (int i = 0; i < 2; ++i) {
      auto* t = tweens[i] = w.Make(i == 0 ? "own" : "general", parent)->AddComponent<quibbo::PositionTween>();
      t->from = {1, 2, 0};
      t->to = {5, -3, 1};
      t->playbackTime = 0.6f;
      // Play starts before `setup`, so a row can still replace the direction with its own
      // `PlayBackward`.
      t->PlayForward(true);
      row.setup(*t);
    }
    tweens[1]->_onProgress.Add([](float) {});
    for (int frame = 0; frame < 30; ++frame) {
      for (auto* t : tweens) row.change(frame, *t);
      w.Step(1, 0.05f);
      const std::string where = std::string(row.what) + ", frame " + std::to_string(frame);
      const engine::Vec3 own = tweens[0]->transform().localPosition(), general = tweens[1]->transform().localPosition();
      // Exact comparison is intended: a different order of float operations in the two routes may
      // already change the last bit, and that counts as a failure.
      EXPECT_EQ(own.x, general.x) << where;
      EXPECT_EQ(own.y, general.y) << where;
      EXPECT_EQ(own.z, general.z) << where;
      EXPECT_EQ(tweens[0]->value, tweens[1]->value) << where;
      EXPECT_EQ(tweens[0]->isPlaying, tweens[1]->isPlaying) << where;
      EXPECT_EQ(tweens[0]->playbackDirection, tweens[1]->playbackDirection) << where;
    }
    // Two tweens that both stayed at the start, x = 1, would agree in every check above.
    EXPECT_NE(tweens[0]->transform().localPosition().x, 1.f) << row.what << ": it moved at all";
  }
}


// A pass of no length is one infinite step: it ends on the next frame, whether its zero has a
// sign and even in a frame of no time (where the step would be 0 / 0).
TEST(PositionTweenFrame, APassOfNoLengthEndsOnTheNextFrame) {
  // The sign matters because 0.05 / 0 is plus infinity and 0.05 / -0 is minus infinity; both must
  // count as a finished pass.
  for (const float length : {0.f, -0.f}) {
    for (const float frameTime : {0.05f, 0.f}) {
      test::TestWorld w;
      auto* t = w.Make("t")->AddComponent<quibbo::PositionTween>();
      t->to = {4, 2, 0};
      t->playbackTime = length;
      t->PlayForward(true);
      w.Step(1, frameTime);
      const std::string where = "length " + std::to_string(length) + (std::signbit(length) ? " (-0)" : "") +
                                ", frame time " + std::to_string(frameTime);
      EXPECT_EQ(t->value, 1.f) << where;
      EXPECT_FALSE(t->isPlaying) << where;
      EXPECT_EQ(t->transform().localPosition().x, 4.f) << where;
    }
  }
}

// A run of position tweens standing next to each other in the update list steps in one loop; the
// same tweens kept apart (a component of another kind after each) step one at a time. Both worlds
// must write the same, in the same order, whatever the callbacks inside the run do to it.
struct Spacer final : engine::Component {
  void Update() override {}
};

// Holds one world, its tweens and the log of what happened to them. The tweens are kept as
// references that can be found empty, since the rows destroy some of them. Probes and callbacks
// point back at this object, so it has to stay in place while its world is stepped.
struct RunScene {
  test::TestWorld w;
  bool apart;
  std::vector<engine::Ref<quibbo::PositionTween>> tweens;
  std::ostringstream log;

  // Hexadecimal output keeps every bit of a float. The default six digits could make two slightly
  // different positions look alike in the logs.
  explicit RunScene(bool keepApart) : apart(keepApart) { log << std::hexfloat; }

  // `i` sets the name, the x position, the pass length and the repeat type, but not the index:
  // `Add(8)` on a scene of six tweens is reached as `T(6)`. Lengths run from 0.25 to 0.55 s, so
  // neighbours end their passes in different frames.
  quibbo::PositionTween* Add(int i) {
    engine::GameObject* g = w.Make("t" + std::to_string(i));
    auto* t = g->AddComponent<quibbo::PositionTween>();
    if (apart) g->AddComponent<Spacer>();
    t->from = {float(i), 0, 0};
    t->to = {float(i), 3, -1};
    t->playbackTime = 0.25f + 0.1f * float(i % 4);
    t->repeat = i % 3 == 2 ? RepeatType::ZERO_TO_ONE : RepeatType::PING_PONG;
    t->PlayForward(true);
    tweens.emplace_back(t);
    return t;
  }
  // The tween must still exist: a row that destroys one may not ask for it again.
  quibbo::PositionTween& T(int i) { return *tweens[static_cast<std::size_t>(i)]; }
  // Writes all tweens, not just the caller's, so a line taken in mid-frame also shows which
  // neighbours have stepped already and which have not. A destroyed tween keeps its place as
  // "gone", which leaves the others in their columns.
  void Record(const char* who) {
    log << who << ':';
    for (const auto& ref : tweens) {
      if (const auto* t = ref.Get()) {
        const engine::Vec3 p = t->transform().localPosition();
        log << ' ' << p.x << ',' << p.y << ',' << p.z << ' ' << t->value << (t->isPlaying ? '+' : '-')
            << static_cast<int>(t->playbackDirection);
      } else {
        log << " gone";
      }
    }
    log << '\n';
  }
};

// Another kind inside the list: it breaks a run, looks at the tweens, and may act on them.
struct RunProbe final : engine::Component {
  // `scene` and `act` have to be set before the first frame, because `Update` uses both without a
  // check.
  RunScene* scene = nullptr;
  std::function<void(RunScene&, int frame)> act;
  void Update() override {
    // Recording comes first, so the log holds what the preceding tweens left behind, before the
    // probe's own action alters it.
    scene->Record("probe");
    act(*scene, scene->w->time().frameCount);
  }
};

TEST(PositionTweenRuns, StepAsTheSameTweensOneAtATime) {
  struct Row {
    const char* what;
    // Inside the first tween's progress callback (before its neighbours step), by frame.
    std::function<void(RunScene&, int frame)> inside;
    // From the probe, a component of another kind between the third and the fourth tween.
    std::function<void(RunScene&, int frame)> probe = [](RunScene&, int) {};
    // After the frame, in both worlds.
    std::function<void(RunScene&, int frame)> after = [](RunScene&, int) {};
  };
  const auto none = [](RunScene&, int) {};
  const Row rows[] = {
      {"a later neighbour disabled, then enabled", [](RunScene& s, int f) {
         // The first tween's callback runs before `T(1)` has stepped, so switching it off must
         // already count in this same frame.
         if (f == 3) s.T(1).SetEnabled(false);
         if (f == 6) s.T(1).SetEnabled(true);
       }},
      {"a later neighbour's object switched off, then on", [](RunScene& s, int f) {
         if (f == 2) s.T(2).gameObject().SetActive(false);
         if (f == 5) s.T(2).gameObject().SetActive(true);
       }},
      {"neighbours destroyed", [](RunScene& s, int f) {
         // One call destroys a component and the other a whole object, and `T(5)` stands beyond
         // the probe, so both a neighbour and a member of a later run disappear.
         if (f == 3) s.w->Destroy(&s.T(1));
         if (f == 4) s.w->Destroy(&s.T(5).gameObject());
       }},
      {"tweens added, then stepping in a run of their own", [](RunScene& s, int f) {
         if (f == 2) {
           s.Add(6);
           s.Add(7);
         }
       }, none, [](RunScene& s, int f) {
         if (f == 2) {
           EXPECT_EQ(s.T(7).value, 0) << "a tween added in a frame waits for its Start";
         }
       }},
      {"neighbours stopped and played", [](RunScene& s, int f) {
         if (f == 2) s.T(1).StopTween(false);
         if (f == 4) s.T(1).PlayBackward(false);
         if (f == 5) s.T(2).PlayForward(true);
         if (f == 6) s.T(4).StopTween(true);
       }},
      {"fields changed: unscaled time, pass length, progress, direction", [](RunScene& s, int f) {
         if (f == 2) s.T(1).unscaledTime = true;
         // At half speed a frame lasts 0.05 s, so this pass is exactly one frame long.
         if (f == 3) s.T(2).playbackTime = 0.05f;
         if (f == 4) s.T(4).value = 0.9f;
         if (f == 5) s.T(5).playbackDirection = PlaybackDirection::BACKWARD;
         if (f == 6) s.w->time().timeScale = 2;
       }},
      {"a listener added to a neighbour, then cleared", [](RunScene& s, int f) {
         if (f == 2) s.T(2)._onProgress.Add([&s](float) { s.log << "t2 heard\n"; });
         if (f == 5) s.T(2)._onProgress.Clear();
         if (f == 6) s.T(1).onProgress.AddListener([&s](float) { s.log << "t1 heard\n"; });
         if (f == 8) s.T(1).onProgress.RemoveAllListeners();
       }},
      {"the frame's clock and a neighbour's curve changed inside the run", [](RunScene& s, int f) {
         // `T(1)` and `T(2)` step after this change, and they must get the same frame time whether
         // they step in a run or alone.
         if (f == 3) s.w->time().deltaTime *= 0.5f;
         if (f == 4) s.w->time().unscaledDeltaTime *= 3;
         if (f == 5) s.T(2).curve = quibbo::EasingCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};
       }},
      {"acted on from another kind between runs", none, [](RunScene& s, int f) {
         if (f == 2) s.T(1).value = 0.5f;   // already stepped this frame
         if (f == 3) s.T(3).SetEnabled(false);  // right after the probe
         if (f == 4) s.T(3).SetEnabled(true);
         if (f == 5) s.Add(8);
       }},
  };
  for (const Row& row : rows) {
    std::string logs[2];
    for (bool apart : {false, true}) {
      RunScene s(apart);
      s.w->time().timeScale = 0.5f;
      // The order of adding sets the order of updating: tweens 0 to 2, the probe, tween 3, the
      // rotation tween, tweens 4 and 5. Without spacers that makes neighbouring groups of three,
      // one and two.
      for (int i = 0; i < 3; ++i) s.Add(i);
      auto* probe = s.w.Make("probe")->AddComponent<RunProbe>();
      probe->scene = &s;
      probe->act = row.probe;
      s.Add(3);
      s.w.Make("turner")->AddComponent<quibbo::RotationTween>()->PlayForward(true);
      for (int i = 4; i < 6; ++i) s.Add(i);
      // Added only after `Add` has started the tween, so the value applied at the start is not
      // reported and the log begins with the first frame.
      s.T(0)._onProgress.Add([&s, &row](float) {
        s.Record("first");
        row.inside(s, s.w->time().frameCount);
      });
      for (int frame = 0; frame < 10; ++frame) {
        s.w.Step(1, 0.1f);
        s.Record("frame");
        row.after(s, s.w->time().frameCount);
      }
      // The flag serves as the index: 0 holds the log of the neighbouring tweens, 1 that of the
      // separated ones.
      logs[apart] = s.log.str();
    }
    EXPECT_EQ(logs[0], logs[1]) << row.what;
  }
}

}  // namespace
