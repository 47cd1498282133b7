// The frame loop's documented order, lifecycle callbacks and deferred destruction.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using engine::Component;

// Records lifecycle callbacks as "tag.step" strings and compares them with the order the frame
// loop has to keep. A Probe writes each callback through this pointer, which the FrameOrder
// fixture aims at its own list in SetUp and resets in TearDown. Tests build objects in the
// fixture's world, advance it with Step and clear the list between phases, so each comparison
// covers one phase. Some use small local components instead, to count steps or add a component in
// mid-frame.
std::vector<std::string>* gLog = nullptr;

struct Probe : Component {
  std::string tag = "p";
  // The world outlives TearDown, so callbacks that come while it is taken down find a null pointer
  // and write nothing.
  void Note(const char* what) { if (gLog) gLog->push_back(tag + "." + what); }
  void Awake() override { Note("awake"); }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void FixedUpdate() override { Note("fixed"); }
  void Update() override {
    Note("update");
    // Body never ends, so without this flag each Update would add another running routine.
    if (!routineStarted) {
      routineStarted = true;
      StartCoroutine(Body());
    }
  }
  void LateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  // The first yield comes before any note, so the frame that starts the routine logs nothing from
  // it. After endOfFrame the loop waits on nullptr again, which puts the next "routine" in the
  // following frame.
  engine::Routine Body() {
    for (;;) {
      co_yield nullptr;
      Note("routine");
      co_yield engine::WaitForEndOfFrame{};
      Note("endOfFrame");
    }
  }
  bool routineStarted = false;
};

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override { gLog = &log; }
  void TearDown() override { gLog = nullptr; }
  // Declared before the world, so it is destroyed after it.
  std::vector<std::string> log;
  test::TestWorld w;
};

TEST_F(FrameOrder, OneFrameRunsItsStepsInTheDocumentedOrder) {
  w.world.onRender = [this](engine::World&) { log.push_back("render"); };
  w.Make("a")->AddComponent<Probe>();
  EXPECT_EQ(log, (std::vector<std::string>{"p.awake", "p.enable"}));
  log.clear();
  w.Step(1, 0.02f);  // the first frame: start, one fixed step, update (the routine starts there)
  EXPECT_EQ(log, (std::vector<std::string>{"p.start", "p.fixed", "p.update", "p.late", "render"}));
  log.clear();
  w.Step(1, 0.02f);
  // The routine resumes between Update and LateUpdate, and its end-of-frame wait is over only
  // after the render.
  EXPECT_EQ(log, (std::vector<std::string>{"p.fixed", "p.update", "p.routine", "p.late", "render", "p.endOfFrame"}));
}

TEST_F(FrameOrder, FixedStepsCatchUpInWholeSteps) {
  struct Counter : Component {
    int fixed = 0;
    float seen = 0;
    // Inside FixedUpdate deltaTime reads as the fixed step of 0.02, not the frame's 0.05.
    void FixedUpdate() override { ++fixed; seen = world().time().deltaTime; }
  };
  auto* c = w.Make("a")->AddComponent<Counter>();
  w.Step(1, 0.05f);  // 2 whole steps, 0.01 carried
  EXPECT_EQ(c->fixed, 2);
  EXPECT_FLOAT_EQ(c->seen, 0.02f);
  w.Step(1, 0.01f);  // the carried 0.01 completes a third
  EXPECT_EQ(c->fixed, 3);
  // At time scale 0 the five frames add nothing to the carried time, so no fixed step runs.
  w.world.time().timeScale = 0;
  w.Step(5, 0.1f);
  EXPECT_EQ(c->fixed, 3);
}

TEST_F(FrameOrder, InactiveObjectsAwakeOnFirstActivationAndDisableOnDeactivation) {
  auto* parent = w.Make("parent");
  parent->SetActive(false);
  auto* child = w.Make("child", parent);
  // Setting the tag after AddComponent works because the object is inactive and Awake has not run
  // yet; on an active object "p.awake" would already be logged.
  child->AddComponent<Probe>()->tag = "c";
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "c.enable"}));
  log.clear();
  parent->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"c.disable"}));
  log.clear();
  w.Step();
  EXPECT_TRUE(log.empty()) << "an inactive subtree gets no callbacks";
}

TEST_F(FrameOrder, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoStale) {
  auto* g = w.Make("a");
  auto* p = g->AddComponent<Probe>();
  engine::Ref<engine::GameObject> ref(g);
  engine::Ref<Probe> pref(p);
  w.Step();
  log.clear();
  w.world.Destroy(g);
  EXPECT_TRUE(ref) << "still there until the end of the frame";
  w.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(pref);
  EXPECT_TRUE(ref.IsStale());
  // Without two entries, size() − 2 below would wrap around, as the type is unsigned.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "p.disable");
  EXPECT_EQ(log.back(), "p.destroy");
}

TEST_F(FrameOrder, TimedDestroyWaitsForScaledTime) {
  auto* g = w.Make("a");
  engine::Ref<engine::GameObject> ref(g);
  // The 0.25 s run out in the third frame of 0.1 s, so the object is gone once that frame ends.
  w.world.Destroy(g, 0.25f);
  w.Step(2);  // 0.2 s
  EXPECT_TRUE(ref);
  w.Step(1);  // 0.3 s
  EXPECT_FALSE(ref);
}

TEST_F(FrameOrder, DestroyingAParentTakesItsSubtree) {
  auto* parent = w.Make("parent");
  auto* child = w.Make("child", parent);
  engine::Ref<engine::GameObject> c(child);
  w.world.Destroy(parent);
  w.Step();
  EXPECT_FALSE(c);
  EXPECT_EQ(w.world.activeScene().roots().size(), 0u);
}

TEST_F(FrameOrder, ComponentsEnabledDuringUpdateStartInTheNextFrame) {
  struct LateProbe : Probe {
    // The tag is set in the constructor because Awake and OnEnable already run inside
    // AddComponent.
    LateProbe() { tag = "late"; }
  };
  struct Spawner : Component {
    void Update() override {
      if (!done) { done = true; gameObject().AddComponent<LateProbe>(); }
    }
    bool done = false;
  };
  w.Make("a")->AddComponent<Spawner>();
  w.Step(1, 0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"late.awake", "late.enable"}));
  log.clear();
  w.Step(1, 0.01f);
  // Only the first entry is checked: two frames of 0.01 s complete a fixed step, so further
  // callbacks may follow the start.
  EXPECT_EQ(log[0], "late.start");
}

}  // namespace
