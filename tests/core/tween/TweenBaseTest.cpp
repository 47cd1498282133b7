// The tween engine: progress frame by frame for each repeat type, the play operations' flip rule,
// stop and reset, playback time changes, initialization, event order and scene configuration.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tween/PositionTween.h"
#include "core/tween/ScaleTween.h"
#include "core/tween/SceneText.h"
#include "support/TestWorld.h"

namespace {

using quibbo::PlaybackDirection;
using quibbo::RepeatType;

// A position tween from x = 0 to x = 10 over 1 s, with a linear curve: x = 10 × weight.
struct TweenEngine : ::testing::Test {
  // The members initialize in declaration order: g needs w, and t needs g. A new object and tween
  // are made for each test, so nothing carries over between tests.
  test::TestWorld w;
  engine::GameObject* g = w.Make("tweened");
  quibbo::PositionTween* t = g->AddComponent<quibbo::PositionTween>();
  // Progress values received since the last Take(), including those fired inside a play call
  // before it returns.
  std::vector<float> events;

  // Adding the component has already initialized the tween, so the 1 s set here replaces its
  // running time but not the default it captured. The listener stores raw progress, which in a
  // backward pass still rises from 0 to 1 while x falls.
  TweenEngine() {
    t->from = {0, 0, 0};
    t->to = {10, 0, 0};
    t->playbackTime = 1;
    t->_onProgress.Add([this](float v) { events.push_back(v); });
  }
  float x() const { return g->transform().localPosition().x; }
  // Frames of `dt` seconds of scaled time; the frame loop cuts a real frame at 1/3 s.
  void StepScaled(int frames, float dt) {
    // Each frame is 0.2 s of real time, below the 1/3 s cut, and the scale makes up the rest: dt =
    // 0.4 gives a scale of 2. The scale stays set after the call, so later plain steps use it too.
    w->time().timeScale = dt / 0.2f;
    w.Step(frames, 0.2f);
  }
  // Hands over the collected events and leaves the list empty, so each check sees just what
  // happened since the previous one.
  std::vector<float> Take() { return std::exchange(events, {}); }
};

// The size check is fatal because the loop indexes both lists. It ends only this helper, and the
// calling test goes on with its next expectation.
void ExpectValues(const std::vector<float>& got, const std::vector<float>& want, const std::string& where) {
  ASSERT_EQ(got.size(), want.size()) << where;
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << where << " [" << i << "]";
}

// Three frames of 0.4 s make 1.2 s of a 1 s pass, so the third one overshoots. The engine clamps
// it to 1 and drops the extra 0.2: after a turn or restart the next frame reports 0.4, not 0.6. A
// ping-pong turn fires 1 and then 0 in the same frame with x still at 10, because progress 0 of a
// backward pass is the `to` end; 0.4 then gives x = 10 × (1 − 0.4) = 6.
TEST_F(TweenEngine, FramesOfPointFourSecondsPerRepeatType) {
  struct Frame {
    std::vector<float> events;
    float x;
    bool playing;
    PlaybackDirection direction;
  };
  constexpr auto F = PlaybackDirection::FORWARD;
  constexpr auto B = PlaybackDirection::BACKWARD;
  struct Row {
    RepeatType repeat;
    std::vector<Frame> frames;  // [0] is the PlayForward(true) call itself
  };
  const Row rows[] = {
      {RepeatType::NONE,
       {{{0}, 0, true, F}, {{0.4f}, 4, true, F}, {{0.8f}, 8, true, F}, {{1}, 10, false, F}, {{}, 10, false, F}}},
      {RepeatType::PING_PONG,
       {{{0}, 0, true, F}, {{0.4f}, 4, true, F}, {{0.8f}, 8, true, F}, {{1, 0}, 10, true, B}, {{0.4f}, 6, true, B}}},
      // A restarting loop shows its start value at the end of the completing frame.
      {RepeatType::ZERO_TO_ONE,
       {{{0}, 0, true, F}, {{0.4f}, 4, true, F}, {{0.8f}, 8, true, F}, {{1, 0}, 0, true, F}, {{0.4f}, 4, true, F}}},
  };
  for (const Row& row : rows) {
    t->repeat = row.repeat;
    t->PlayForward(true);
    for (std::size_t i = 0; i < row.frames.size(); ++i) {
      const std::string where = "repeat " + std::to_string(static_cast<int>(row.repeat)) + ", frame " + std::to_string(i);
      // Row 0 describes the state right after the play call, so no frame may pass before it is
      // checked.
      if (i > 0) StepScaled(1, 0.4f);
      const Frame& f = row.frames[i];
      ExpectValues(Take(), f.events, where);
      EXPECT_NEAR(x(), f.x, 1e-4) << where;
      EXPECT_EQ(t->isPlaying, f.playing) << where;
      EXPECT_EQ(t->playbackDirection, f.direction) << where;
    }
    // The looping types never finish by themselves, so the pass is ended here before the repeat
    // type changes for the next row.
    t->StopTween(false);
  }
  // The completed NONE pass keeps value 1; nothing overshooting was carried over.
  t->repeat = RepeatType::NONE;
  t->PlayForward(true);
  StepScaled(3, 0.4f);
  EXPECT_EQ(t->value, 1.f);
}

// Moving the object to x = 5 first proves that the play call itself writes the property: x becomes
// 2 with no frame stepped. The public onProgress listeners hear the value before the _onProgress
// ones.
TEST_F(TweenEngine, PlayAtRestAppliesTheStartAndFiresBeforeReturning) {
  std::vector<std::string> order;
  t->onProgress.AddListener([&](float v) { order.push_back("onProgress " + std::to_string(v)); });
  t->_onProgress.Add([&](float v) { order.push_back("_onProgress " + std::to_string(v)); });
  g->transform().SetLocalPosition({5, 0, 0});
  t->from = {2, 0, 0};
  t->PlayForward(true);
  EXPECT_FLOAT_EQ(x(), 2);
  EXPECT_EQ(order, (std::vector<std::string>{"onProgress 0.000000", "_onProgress 0.000000"}));
  ExpectValues(Take(), {0}, "events");
  // A reset backward pass also starts at progress 0, but the weight is 1 − progress, so x lands on
  // 10.
  t->PlayBackward(true);
  EXPECT_FLOAT_EQ(x(), 10) << "backward starts at `to`";
}

// Playing without a reset continues from 1 − value, whatever the earlier direction was, except
// that 0 stays 0. When the direction really changes, this keeps the property in place: backward at
// 0.3 is x = 7, and so is forward at 0.7. When the direction stays the same, the property jumps
// instead, from x = 3 at 0.3 to x = 7 at 0.7.
TEST_F(TweenEngine, PlayWithoutResetFlipsTheProgress) {
  constexpr auto F = PlaybackDirection::FORWARD;
  constexpr auto B = PlaybackDirection::BACKWARD;
  struct Row {
    const char* what;
    float value;
    PlaybackDirection was;
    bool forward;  // PlayForward(false), else PlayBackward(false)
    float expect;
    bool samePlace;  // a smooth reversal: the property does not jump
  };
  const Row rows[] = {
      {"completed forward pass replays from 0", 1, F, true, 0, false},
      {"forward at 0.3 continues forward from 0.7", 0.3f, F, true, 0.7f, false},
      {"backward at 0.3, played forward, continues from 0.7", 0.3f, B, true, 0.7f, true},
      {"forward at 0.25, played backward, continues from 0.75", 0.25f, F, false, 0.75f, true},
      {"exactly 0 stays 0", 0, F, false, 0, false},
  };
  for (const Row& row : rows) {
    t->value = row.value;
    t->playbackDirection = row.was;
    // The direction must be set before this call, since it decides which x belongs to the value.
    // The position is then recorded, and events collected so far are discarded so that only the
    // play call's own event is compared.
    t->AtProgress(row.value);
    const float before = x();
    Take();
    if (row.forward) t->PlayForward(false);
    else t->PlayBackward(false);
    EXPECT_NEAR(t->value, row.expect, 1e-6) << row.what;
    EXPECT_EQ(t->playbackDirection, row.forward ? F : B) << row.what;
    EXPECT_TRUE(t->isPlaying) << row.what;
    ExpectValues(Take(), {row.expect}, row.what);
    if (row.samePlace) {
      EXPECT_NEAR(x(), before, 1e-4) << row.what;
    }
  }
}

// The reset flag concerns the property alone: x goes back to `from`, while value stays at 0.2 in
// both cases. Each pass begins with PlayForward(true), so the second does not depend on where the
// first one stopped.
TEST_F(TweenEngine, StopLeavesOrResetsThePropertyAndKeepsTheProgress) {
  for (bool reset : {false, true}) {
    t->from = {1, 0, 0};
    t->PlayForward(true);
    StepScaled(1, 0.2f);  // value 0.2, x = 1 + 9 × 0.2
    t->StopTween(reset);
    EXPECT_FALSE(t->isPlaying);
    EXPECT_NEAR(t->value, 0.2f, 1e-6);
    const float expected = reset ? 1 : 2.8f;
    EXPECT_NEAR(x(), expected, 1e-4) << "reset " << reset;
    StepScaled(2, 0.2f);
    EXPECT_NEAR(x(), expected, 1e-4) << "a stopped tween does not advance";
  }
}

// Progress is accumulated per frame rather than computed from a start time. The first frame adds
// 0.2 / 1 and the second 0.2 / 0.5 = 0.4, giving 0.6. Changing the time between them leaves x at 2
// until the next frame.
TEST_F(TweenEngine, PlaybackTimeChangesTheSpeedFromTheNextFrameWithoutAJump) {
  t->PlayForward(true);
  StepScaled(1, 0.2f);
  t->playbackTime = 0.5f;
  EXPECT_NEAR(x(), 2, 1e-4);
  StepScaled(1, 0.2f);
  EXPECT_NEAR(t->value, 0.6f, 1e-5);
  t->ResetPlaybackTime();
  EXPECT_FLOAT_EQ(t->playbackTime, 0.3f) << "the time found at initialization";
}

// With a time scale of 0, dividing the frame time by the playback time would be 0 / 0, which is
// not a number, so a zero playback time has to complete without relying on that quotient.
TEST_F(TweenEngine, ZeroPlaybackTimeCompletesInTheFirstFrameEvenWhenTimeStands) {
  for (float scale : {1.f, 0.f}) {
    t->playbackTime = 0;
    t->PlayForward(true);
    w->time().timeScale = scale;
    w.Step();
    EXPECT_FLOAT_EQ(t->value, 1) << "time scale " << scale;
    EXPECT_FLOAT_EQ(x(), 10) << "time scale " << scale;
    EXPECT_FALSE(t->isPlaying);
  }
}

// The steps build on each other: the scale stays 0 to the end, so every advance after the switch
// to unscaledTime comes from real time. The two inactive frames would have added 0.4, yet the
// value resumes from 0.2 and reaches 0.4.
TEST_F(TweenEngine, TimeSourceAndInactiveObjects) {
  t->PlayForward(true);
  w->time().timeScale = 0;
  w.Step(1, 0.2f);
  EXPECT_FLOAT_EQ(t->value, 0) << "scaled time stands still";
  t->unscaledTime = true;
  w.Step(1, 0.2f);
  EXPECT_NEAR(t->value, 0.2f, 1e-6) << "real time runs on";
  g->SetActive(false);
  w.Step(2, 0.2f);
  EXPECT_NEAR(t->value, 0.2f, 1e-6) << "frozen while inactive";
  g->SetActive(true);
  w.Step(1, 0.2f);
  EXPECT_NEAR(t->value, 0.4f, 1e-6) << "resumes where it was";
}

// Counts calls of the hook that a tween kind overrides for its own setup, to show how often
// initialization really runs.
struct CountingTween : quibbo::ScaleTween {
  int initializations = 0;
  void OnInitialized() override { ++initializations; }
};

// A second Initialize() must do nothing. Otherwise the hook would count 2 and the default would
// become the 2 s assigned in between, and ResetPlaybackTime would restore the wrong time.
TEST(TweenInitialize, RunsOnceAndCapturesThePlaybackTimeOnce) {
  test::TestWorld w;
  auto* c = w.Make("c")->AddComponent<CountingTween>();  // creation initializes
  c->playbackTime = 2;
  c->Initialize();
  EXPECT_EQ(c->initializations, 1);
  EXPECT_FLOAT_EQ(c->defaultPlaybackTime, 0.3f);
}

// A play call fires its listeners before it returns, so a listener that plays the same tween again
// recurses. The engine stops the nesting after 32 listener calls and logs once, with the object's
// name, instead of exhausting the stack.
TEST_F(TweenEngine, ListenersReplayingTheirOwnTweenAreCutWithOneMessage) {
  test::LogCapture log;
  int calls = 0;
  t->_onProgress.Add([&](float) {
    ++calls;
    t->PlayForward(true);
  });
  t->PlayForward(true);
  EXPECT_EQ(calls, 32);
  ASSERT_EQ(log.lines().size(), 1u) << log.joined();
  EXPECT_NE(log.lines()[0].find("\"tweened\""), std::string::npos) << log.joined();
}

// Receives progress through a binding written in scene data, which finds the method by its
// registered type and method names.
struct ProgressProbe : engine::Component {
  std::vector<float> got;
  void Take(float v) { got.push_back(v); }
};

TEST(TweenData, ScenesConfigureTweensByFieldName) {
  test::TestWorld w;
  quibbo::RegisterCoreTypes(w->types());
  // The type and its method have to be registered before the scene is built, because the scene
  // text refers to both by name.
  w->types().Component<ProgressProbe>("ProgressProbe").Method("Take", &ProgressProbe::Take);
  const auto roots = test::BuildScene(*w, R"({ "objects": [
    { "id": "probe", "name": "Probe", "components": [ { "type": "ProgressProbe" } ] },
    { "name": "Mover", "components": [ { "type": "PositionTween", "from": [0, 0, 0], "to": [0, 8, 0],
        "playbackTime": 1, "playOnInit": true, "playbackDirection": "BACKWARD", "repeat": "PING_PONG",
        "curve": { "keys": [ { "time": 0, "value": 0, "inSlope": 0, "outSlope": 0 },
                             { "time": 1, "value": 1, "inSlope": 0, "outSlope": 0 } ] },
        "onProgress": [ { "target": "#probe", "method": "ProgressProbe.Take" } ] } ] } ] })");
  ASSERT_EQ(roots.size(), 2u);
  auto* probe = roots[0]->GetComponent<ProgressProbe>();
  auto* mover = roots[1]->GetComponent<quibbo::PositionTween>();
  ASSERT_TRUE(probe && mover);
  EXPECT_TRUE(mover->isPlaying) << "playOnInit";
  EXPECT_EQ(mover->playbackDirection, PlaybackDirection::BACKWARD);
  EXPECT_FLOAT_EQ(roots[1]->transform().localPosition().y, 8) << "a backward pass starts at `to`";
  // Five frames of 0.1 s bring the 1 s pass to its middle, where the curve gives 0.5 and y is 8 ×
  // 0.5 = 4.
  w.Step(5, 0.1f);
  // Ease in and out: 3t² − 2t³ at 0.5 is 0.5.
  EXPECT_NEAR(roots[1]->transform().localPosition().y, 4, 1e-4);
  // One event comes from the start made by playOnInit and five from the frames, so the binding was
  // already connected when the tween started.
  ASSERT_EQ(probe->got.size(), 6u);
  EXPECT_NEAR(probe->got.back(), 0.5f, 1e-5) << "events carry the raw progress";
}

}  // namespace
