// The animator: states, triggers, transitions at clip end, state lengths, curves written through
// the registry, events, and broken clip and controller files.
#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::Animator;
using engine::Vec3;

// Something to animate besides transforms: a number, a colour, a string, and a method to call.
struct Lamp : engine::Component {
  // The fixture registers level, tint and word as fields, so curves can write them by name. pings
  // and destroyOnPing stay plain state that the tests read and set.
  float level = 0;
  engine::Color tint;
  std::string word;
  std::vector<int> pings;
  bool destroyOnPing = false;
  // The ping is recorded before the animator is destroyed, so a test can see that the event
  // arrived even when its handler removes the component that sent it.
  void Ping(int n) {
    pings.push_back(n);
    if (destroyOnPing) world().Destroy(gameObject().GetComponent<Animator>());
  }
};

using test::WriteFile;

// Writes the clips, controllers and pictures to a temporary folder for as long as the object
// lives. The process id in the name keeps test processes that run side by side out of each other's
// files.
struct AnimationContent {
  fs::path root = fs::temp_directory_path() / ("quibbo_anim_" + std::to_string(::getpid()));
  AnimationContent() {
    // y rises from 0 to 1 and falls back over 2 s, so 0.5 s in it is 0.5 with a quarter of the
    // clip played. The curve and the event give no path and so concern the animator's own object.
    WriteFile(root / "animation/Idle.anim.json", R"({ "loop": true, "length": 2,
      "curves": [ { "property": "Transform.localPosition.y", "keys": [[0, 0], [1, 1], [2, 0]] } ],
      "events": [ { "time": 1, "method": "Lamp.Ping", "arg": 1 } ] })");
    // No length is given: the last keys and the last event lie at 1 s, and the tests expect a
    // length of 1 s. The first curve turns the animator's own object, the others write to its
    // child Bulb. Two states share this clip, Extra at speed 2 and Animation at normal speed.
    WriteFile(root / "animation/Extra.anim.json", R"({
      "curves": [
        { "property": "Transform.localEulerAngles", "keys": [[0, [0, 0, 0]], [1, [0, 0, 90]]] },
        { "path": "Bulb", "property": "Lamp.level", "interpolation": "smooth", "keys": [[0, 0], [1, 1]] },
        { "path": "Bulb", "property": "Lamp.tint", "keys": [[0, [1, 1, 1, 0]], [1, [1, 1, 1, 1]]] },
        { "path": "Bulb", "property": "Lamp.word", "keys": [[0, "off"], [0.5, "on"]] },
        { "path": "Bulb", "property": "GameObject.active", "keys": [[0, true], [0.8, false]] } ],
      "events": [ { "time": 0, "method": "Lamp.Ping", "arg": 10 }, { "time": 1, "method": "Lamp.Ping", "arg": 11 } ] })");
    // No transition uses "wave", which lets a test watch a trigger stay set. Blink has no
    // transition out, so a test of it is not cut short by a return to Idle.
    WriteFile(root / "animation/Quibbo.controller.json", R"({
      "defaultState": "Idle", "triggers": ["play", "wave"],
      "states": [ { "name": "Idle", "clip": "animation/Idle.anim.json" },
                  { "name": "Extra", "clip": "animation/Extra.anim.json", "speed": 2 },
                  { "name": "Animation", "clip": "animation/Extra.anim.json" },
                  { "name": "Blink", "clip": "animation/Blink.anim.json" } ],
      "transitions": [ { "from": "Idle", "to": "Extra", "trigger": "play" },
                       { "from": "Extra", "to": "Idle", "exitTime": 1 },
                       { "from": "Animation", "to": "Idle", "exitTime": 1 } ] })");
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#f80"/></svg>)";
    WriteFile(root / "art/open.svg", svg);
    WriteFile(root / "art/shut.svg", svg);
    // The middle sprite lasts from 0.5 s to 0.6 s, a single step of the test world.
    WriteFile(root / "animation/Blink.anim.json", R"({ "curves": [ { "path": "Bulb", "property": "SpriteRenderer.sprite",
      "keys": [[0, "art/open.svg"], [0.5, "art/shut.svg"], [0.6, "art/open.svg"]] } ] })");
    // Broken files, each with the place its message must name.
    WriteFile(root / "animation/Syntax.anim.json", R"({ "curves": [ )");
    // The misspelt type has to be reported by the load itself, before there is an object to
    // animate.
    WriteFile(root / "animation/NoType.anim.json", R"({ "curves": [ { "property": "Lampp.level", "keys": [[0, 1]] } ] })");
    WriteFile(root / "animation/NoField.anim.json", R"({ "curves": [ { "property": "Lamp.levels", "keys": [[0, 1]] } ] })");
    WriteFile(root / "animation/Backwards.anim.json", R"({ "curves": [ { "property": "Lamp.level", "keys": [[1, 1], [0, 0]] } ] })");
    // The first key holds a number and the second a string, so the message must point at keys[1],
    // where the kind changes.
    WriteFile(root / "animation/Mixed.anim.json", R"({ "curves": [ { "property": "Lamp.level", "keys": [[0, 1], [1, "x"]] } ] })");
    WriteFile(root / "animation/Axis.anim.json", R"({ "curves": [ { "property": "Transform.localScale.w", "keys": [[0, 1]] } ] })");
    WriteFile(root / "animation/NoMethod.anim.json", R"({ "events": [ { "time": 0, "method": "Lamp.Pong" } ] })");
    // The fault lies in the clip, not in the controller's own text, so the message has to lead
    // from the controller's place to the clip's.
    WriteFile(root / "animation/BadClip.controller.json", R"({ "states": [ { "name": "A", "clip": "animation/NoField.anim.json" } ] })");
    WriteFile(root / "animation/BadTo.controller.json", R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "B", "exitTime": 1 } ] })");
    // State A exists at both ends; what is missing is a list of triggers that declares "go".
    WriteFile(root / "animation/BadTrigger.controller.json", R"({ "states": [ { "name": "A" } ], "transitions": [ { "from": "A", "to": "A", "trigger": "go" } ] })");
  }
  ~AnimationContent() { fs::remove_all(root); }
};

// Builds one small hierarchy for each test: Quibbo with the animator and a Lamp, and a child Bulb
// with a Lamp of its own. No time passes here, so a test may still change the hierarchy before the
// animator first advances.
class Animation : public ::testing::Test {
 protected:
  Animation() : w(1234, content.root) {
    engine::RegisterEngineTypes(w.world);
    // Lamp must be registered before the controller is loaded: loading its clips looks up names
    // such as Lamp.level and Lamp.Ping in the registry and fails on an unknown one.
    w->types().Component<Lamp>("Lamp").Field("level", &Lamp::level).Field("tint", &Lamp::tint).Field("word", &Lamp::word).Method("Ping", &Lamp::Ping);
    quibbo = w.Make("Quibbo");
    bulb = w.Make("Bulb", quibbo);
    // The two lamps keep the targets apart: rootLamp gets the events, lamp gets the curves whose
    // path is Bulb.
    rootLamp = quibbo->AddComponent<Lamp>();
    lamp = bulb->AddComponent<Lamp>();
    animator = quibbo->AddComponent<Animator>();
    std::string error;
    animator->controller = w->assets().Load<engine::AnimatorController>("animation/Quibbo.controller.json", &error);
    EXPECT_TRUE(animator->controller) << error;
  }
  bool In(const char* state) { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); }

  // Declared before w because the world is constructed with content.root. Members are destroyed in
  // reverse order, so the world is gone before the folder is removed.
  AnimationContent content;
  test::TestWorld w;
  engine::GameObject *quibbo, *bulb;
  Lamp *rootLamp, *lamp;
  Animator* animator;
};

TEST_F(Animation, ATriggerStartsAStateAndItsClipEndReturnsToIdle) {
  EXPECT_TRUE(In("Idle"));
  // A step is 0.1 s unless a length is given, so five steps make 0.5 s.
  w.Step(5);  // 0.5 s of Idle
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);
  EXPECT_NEAR(quibbo->transform().localPosition().y, 0.5f, 1e-5f);

  animator->SetTrigger("play");
  // This step takes the transition but adds no time to Extra: the two steps that follow bring it
  // to exactly 0.4.
  w.Step();
  ASSERT_TRUE(In("Extra"));
  EXPECT_FALSE(animator->GetTriggerSet("play"));  // used up
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.length, 0.5f);  // a 1 s clip at speed 2
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Extra"));
  EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Extra"));

  w.Step(2);  // 0.2 s at speed 2: 0.4 of the clip
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
  // 0.4 + 0.32 × 2 = 1.04 of the 1 s clip. The extra 0.04 is 0.02 s of real time at speed 2, and
  // 0.02 s of the 2 s Idle gives 0.01.
  w.Step(1, 0.32f);  // past the clip's end by 0.02 s: back in Idle, with the overshoot carried
  EXPECT_TRUE(In("Idle"));
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.01f, 1e-4f);

  // A trigger no transition of the current state uses waits until one does.
  animator->SetTrigger("wave");
  w.Step(3);
  EXPECT_TRUE(In("Idle"));
  EXPECT_TRUE(animator->GetTriggerSet("wave"));
  animator->ResetTrigger("wave");
  EXPECT_FALSE(animator->GetTriggerSet("wave"));
}

TEST_F(Animation, PlayByHashAtANormalisedTimeWritesThePoseAtOnce) {
  // There is no step between Play and the checks, so the pose must be written by the call itself.
  // At time 1 the turn stands at its last key, 90 degrees.
  animator->Play(Animator::StringToHash("Animation"), 0, 1.f);
  EXPECT_TRUE(In("Animation"));
  EXPECT_NEAR(quibbo->transform().localEulerAngles().z, 90.f, 1e-4f);
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 1.f);
  EXPECT_TRUE(rootLamp->pings.empty());  // no events of the skipped time

  // Half of the 2 s clip is 1 s, the key where y is 1.
  animator->Play("Idle", 0, 0.5f);
  EXPECT_NEAR(quibbo->transform().localPosition().y, 1.f, 1e-5f);
  animator->Play("Idle");  // already playing: carries on
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
  // An unknown name leaves the current state playing.
  animator->Play("NoSuchState");
  EXPECT_TRUE(In("Idle"));
}

TEST_F(Animation, CurvesWriteRegisteredFieldsAndTheActiveFlag) {
  // The explicit time 0 puts the clip at its start, so the steps below count from there.
  animator->Play("Animation", 0, 0.f);
  w.Step(5);  // 0.5 s into the 1 s clip
  EXPECT_NEAR(lamp->level, 0.5f, 1e-5f);        // smooth: 3t² − 2t³ at t = 0.5
  EXPECT_NEAR(lamp->tint.a, 0.5f, 1e-5f);
  EXPECT_EQ(lamp->word, "on");
  EXPECT_TRUE(bulb->activeSelf());
  w.Step(1);
  // Smooth at t = 0.6: 3 × 0.36 − 2 × 0.216 = 0.648, where a linear curve would give 0.6.
  EXPECT_NEAR(lamp->level, 0.648f, 1e-4f);
  w.Step(2);  // 0.8 s: the bulb goes out
  EXPECT_FALSE(bulb->activeSelf());
}

TEST_F(Animation, ASpriteSwapHoldsEachSpriteFromItsKey) {
  // The fixture's Bulb has no SpriteRenderer, so it is added before Play for the curve to have a
  // field to write.
  auto* sprite = bulb->AddComponent<engine::SpriteRenderer>();
  animator->Play("Blink", 0, 0.f);
  ASSERT_TRUE(sprite->sprite);
  EXPECT_EQ(sprite->sprite->path, "art/open.svg");
  // 0.5 s in, the second key takes over; one more step reaches the third at 0.6 s. A sprite cannot
  // be blended, so each holds until the next key.
  w.Step(5);
  EXPECT_EQ(sprite->sprite->path, "art/shut.svg");
  w.Step(1);
  EXPECT_EQ(sprite->sprite->path, "art/open.svg");
}

TEST_F(Animation, EventsFireOncePerPassAndSurviveTheirAnimatorsDestruction) {
  w.Step(21);  // 2.1 s of the looping Idle: its event at 1 s has fired once per round
  EXPECT_EQ(rootLamp->pings, (std::vector<int>{1}));
  // 3.1 s in all: the second round began at 2 s, so its event fell at 3 s.
  w.Step(10);
  EXPECT_EQ(rootLamp->pings, (std::vector<int>{1, 1}));

  rootLamp->pings.clear();
  animator->Play("Animation", 0, 0.f);
  // 1.1 s passes the clip's end at 1 s and leaves 0.1 s for Idle, too little to reach Idle's own
  // event and add a 1 to the list.
  w.Step(11);  // the start event, the end event, then Idle from its start
  EXPECT_EQ(rootLamp->pings, (std::vector<int>{10, 11}));

  rootLamp->pings.clear();
  // The event at time 0 now destroys the animator while it is sending events. The steps that
  // follow must run without it, and the ping already made must remain.
  rootLamp->destroyOnPing = true;
  animator->Play("Animation", 0, 0.f);
  w.Step(3);
  EXPECT_EQ(rootLamp->pings, (std::vector<int>{10}));
  EXPECT_EQ(quibbo->GetComponent<Animator>(), nullptr);
}

TEST_F(Animation, DisablingReturnsToTheDefaultState) {
  animator->Play("Animation", 0, 0.5f);
  // Switching the object off drops the state that was playing, so switching it on starts again
  // from the controller's default.
  quibbo->SetActive(false);
  quibbo->SetActive(true);
  EXPECT_TRUE(In("Idle"));
  animator->keepAnimatorStateOnDisable = true;
  animator->Play("Animation", 0, 0.5f);
  quibbo->SetActive(false);
  quibbo->SetActive(true);
  EXPECT_TRUE(In("Animation"));
}

TEST_F(Animation, BrokenClipsAndControllersNameTheirFileAndPlace) {
  struct Case { const char* path; const char* says; };
  // Each case pairs a file with a part of the message it must give; the checks below hold for all
  // of them.
  for (const Case& c : {Case{"animation/Syntax.anim.json", "line"},
                        Case{"animation/NoType.anim.json", "curves[0].property: no component type \"Lampp\""},
                        Case{"animation/NoField.anim.json", "Lamp has no field \"levels\""},
                        Case{"animation/Backwards.anim.json", "curves[0].keys[1]: the times of keys must not go down"},
                        Case{"animation/Mixed.anim.json", "curves[0].keys[1]: every key of a curve holds the same kind"},
                        Case{"animation/Axis.anim.json", "no axis \"w\""},
                        Case{"animation/NoMethod.anim.json", "events[0].method: Lamp has no bindable method \"Pong\""},
                        Case{"animation/BadClip.controller.json", "states[0].clip: animation/NoField.anim.json: curves[0]"},
                        Case{"animation/BadTo.controller.json", "transitions[0].to: no state \"B\""},
                        Case{"animation/BadTrigger.controller.json", "transitions[0].trigger"},
                        Case{"animation/Missing.anim.json", "no such file"}}) {
    std::string error;
    const std::string path = c.path;
    // The file name decides which asset type to load. The missing file has no ".controller." in
    // its name and so is asked for as a clip.
    const bool loaded = path.find(".controller.") != std::string::npos
                            ? w->assets().Load<engine::AnimatorController>(path, &error) != nullptr
                            : w->assets().Load<engine::AnimationClip>(path, &error) != nullptr;
    EXPECT_FALSE(loaded) << path;
    // rfind with position 0 can match only at the start, so this demands that the message begins
    // with the path that was asked for, even when the fault lies in a clip the controller names.
    EXPECT_EQ(error.rfind(path, 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST_F(Animation, ACurveOnAMissingChildIsLoggedAndTheRestPlays) {
  w.world.DestroyImmediate(bulb);
  test::LogCapture log;
  // The clip's first curve needs no child and must still play: halfway to 90 degrees is 45. The
  // message names curves[1], the first of the curves that look for Bulb.
  animator->Play("Animation", 0, 0.5f);
  EXPECT_NEAR(quibbo->transform().localEulerAngles().z, 45.f, 1e-4f);
  ASSERT_FALSE(log.lines().empty());
  EXPECT_NE(log.joined().find("animation/Extra.anim.json: curves[1] (Lamp.level) on \"Quibbo/Bulb\": no child \"Bulb\""),
            std::string::npos) << log.joined();
}

// Clips are bound as the machine starts; one whose hierarchy is not complete yet says nothing
// then and binds when it first plays, to the child that is there by that time.
TEST_F(Animation, AClipMissingAChildAtTheStartBindsWhenItFirstPlays) {
  w.world.DestroyImmediate(bulb);
  test::LogCapture log;
  // Advancing by 0 starts the machine without moving the clip. Extra is not playing yet, so its
  // missing child must not be logged here.
  animator->Advance(0);  // starts the machine in Idle
  EXPECT_TRUE(log.lines().empty()) << log.joined();
  engine::GameObject* late = w.Make("Bulb", quibbo);
  Lamp* lateLamp = late->AddComponent<Lamp>();
  // Bulb exists by now, so the curves find the new lamp: at 0.5 the level has left 0 and the word
  // has passed its "on" key.
  animator->Play("Animation", 0, 0.5f);
  EXPECT_TRUE(log.lines().empty()) << log.joined();
  EXPECT_GT(lateLamp->level, 0.f);
  EXPECT_EQ(lateLamp->word, "on");
}

}  // namespace
