// One test per row of the wait and cancel table in engine/routine/RoutineScheduler.h.
#include <gtest/gtest.h>

#include "support/TestWorld.h"

namespace {

using engine::Routine;
using engine::RoutineHandle;

// Runs routines on one object of a small test world and checks in which frame each wait ends and
// what cancels it. Tests start a body through the object's scheduler, move time on with Step and
// read the shared log, where Steps leaves step0 on starting and stepN@frame after its Nth wait. A
// Step is one frame of 0.1 s, so waits can be checked in frames as well as in seconds. The world
// is declared before the object because the object's initialiser calls it.
struct Scheduler : ::testing::Test {
  test::TestWorld w;
  engine::GameObject* g = w.Make("owner");
  std::vector<std::string> log;

  // The list comes by value so that it lives in the coroutine frame: the body resumes long after
  // the caller's list is gone, and a reference would dangle.
  Routine Steps(std::vector<engine::Wait> waits) {
    log.push_back("step0");
    for (std::size_t i = 0; i < waits.size(); ++i) {
      co_yield waits[i];
      log.push_back("step" + std::to_string(i + 1) + "@" + std::to_string(w.world.time().frameCount));
    }
  }
  RoutineHandle Start(std::vector<engine::Wait> waits) { return g->routines().Start(Steps(std::move(waits))); }
};

TEST_F(Scheduler, FirstStepRunsInsideStart) {
  RoutineHandle h = Start({engine::Wait::NextFrame()});
  EXPECT_EQ(log, std::vector<std::string>{"step0"});
  EXPECT_FALSE(h.IsDone());
}

// Two results to keep apart: an inactive object gives a handle that tests false, while an empty
// Routine gives one that tests true and is already done.
TEST_F(Scheduler, InactiveObjectOrEmptyBodyRunsNothing) {
  g->SetActive(false);
  EXPECT_FALSE(Start({}));
  EXPECT_TRUE(log.empty());
  g->SetActive(true);
  RoutineHandle empty = g->routines().Start(Routine{});
  EXPECT_TRUE(empty && empty.IsDone());
}

TEST_F(Scheduler, BodyFinishingInItsFirstStepIsDoneAtOnce) {
  RoutineHandle h = Start({});
  EXPECT_TRUE(h.IsDone());
  EXPECT_EQ(g->routines().Count(), 0u);
}

TEST_F(Scheduler, NullResumesInTheNextFrame) {
  Start({engine::Wait::NextFrame(), engine::Wait::NextFrame()});
  w.Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1@1", "step2@2"}));
}

TEST_F(Scheduler, SecondsOfScaledTime) {
  Start({engine::Wait::Seconds(0.25f)});
  w.Step(2);  // 0.2 s
  EXPECT_EQ(log.size(), 1u);
  w.Step(1);  // 0.3 s
  EXPECT_EQ(log.back(), "step1@3");
  log.clear();
  // The log was just cleared, so the only entry left at the end is this routine's step0. At normal
  // speed a 0.1 s wait would have ended well within the five frames.
  Start({engine::Wait::Seconds(0.1f)});
  w.world.time().timeScale = 0;
  w.Step(5);
  EXPECT_EQ(log.size(), 1u) << "scaled waits stand still at time scale 0";
}

TEST_F(Scheduler, RealSecondsIgnoreTheTimeScale) {
  w.world.time().timeScale = 0;
  Start({engine::Wait::RealSeconds(0.2f)});
  w.Step(2);
  EXPECT_EQ(log.back(), "step1@2");
}

TEST_F(Scheduler, EndOfFrameResumesInTheSameFrame) {
  struct Starter : engine::Component {
    Scheduler* t = nullptr;
    void Update() override {
      // Starting from Update puts the first yield inside frame 1, before its end-of-frame step.
      // The flag keeps frame 2 from starting a second routine, whose step0 would upset the log.
      if (!started) { started = true; t->Start({engine::Wait::EndOfFrame(), engine::Wait::EndOfFrame()}); }
    }
    bool started = false;
  };
  g->AddComponent<Starter>()->t = this;
  w.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"step0", "step1@1"})) << "yielded during the end-of-frame step: next frame";
  w.Step();
  EXPECT_EQ(log.back(), "step2@2");
}

TEST_F(Scheduler, WaitingOnAnotherRoutine) {
  RoutineHandle inner = Start({engine::Wait::Seconds(0.25f)});
  std::vector<std::string> outer;
  // The lambda captures nothing and takes what it needs as parameters, because parameters are kept
  // in the coroutine frame while captures stay in the lambda object.
  auto waiter = [](RoutineHandle h, std::vector<std::string>* out, engine::World* world) -> Routine {
    co_yield h;
    out->push_back("outer@" + std::to_string(world->time().frameCount));
  };
  g->routines().Start(waiter(inner, &outer, &w.world));
  w.Step(3);
  // The inner wait of 0.25 s ends in frame 3, at 0.3 s, and the waiter goes on in that same frame.
  EXPECT_EQ(outer, std::vector<std::string>{"outer@3"});
  // An empty handle is done: the waiter goes on in the next frame.
  g->routines().Start(waiter(RoutineHandle{}, &outer, &w.world));
  w.Step();
  EXPECT_EQ(outer.back(), "outer@4");
}

TEST_F(Scheduler, StopByHandle) {
  RoutineHandle h = Start({engine::Wait::NextFrame(), engine::Wait::NextFrame()});
  g->routines().Stop(h);
  EXPECT_TRUE(h.IsDone());
  w.Step(2);
  EXPECT_EQ(log.size(), 1u);
  RoutineHandle finished = Start({});
  g->routines().Stop(finished);  // no effect, no crash
  EXPECT_TRUE(finished.IsDone());
}

TEST_F(Scheduler, DeactivationAndDestructionDropEveryRoutine) {
  RoutineHandle a = Start({engine::Wait::NextFrame()});
  g->SetActive(false);
  // Checked before any Step: deactivation drops the routine at once. Destroy below is checked only
  // after a Step.
  EXPECT_TRUE(a.IsDone());
  g->SetActive(true);
  w.Step(2);
  EXPECT_EQ(log.size(), 1u) << "no step after deactivation, not even once reactivated";
  RoutineHandle b = Start({engine::Wait::NextFrame()});
  w.world.Destroy(g);
  w.Step();
  EXPECT_TRUE(b.IsDone());
}

TEST_F(Scheduler, DisablingTheComponentKeepsRoutines) {
  struct Plain : engine::Component {};
  auto* c = g->AddComponent<Plain>();
  RoutineHandle h = c->StartCoroutine(Steps({engine::Wait::NextFrame()}));
  c->SetEnabled(false);
  w.Step();
  EXPECT_TRUE(h.IsDone());
  EXPECT_EQ(log.back(), "step1@1");
}

TEST_F(Scheduler, DestroyingTheStartingComponentDropsItsRoutinesOnly) {
  // A member-function body reads its component on every step: once the component is freed, a
  // further step would read freed memory.
  struct Counter : engine::Component {
    int steps = 0;
    Routine Count() {
      for (;;) {
        co_yield nullptr;
        ++steps;
      }
    }
  };
  auto* gone = g->AddComponent<Counter>();
  auto* stays = g->AddComponent<Counter>();
  RoutineHandle a = gone->StartCoroutine(gone->Count());
  RoutineHandle b = stays->StartCoroutine(stays->Count());
  RoutineHandle objects = Start({engine::Wait::NextFrame(), engine::Wait::NextFrame()});
  w.Step();
  w.world.Destroy(gone);
  w.Step(2);
  EXPECT_TRUE(a.IsDone());
  EXPECT_FALSE(b.IsDone());
  // Start runs each body up to its first yield, so steps is still 0 there. One frame before the
  // Destroy and two after it make 3.
  EXPECT_EQ(stays->steps, 3);
  EXPECT_EQ(log.back(), "step2@2") << "the object's own routines go on";
  EXPECT_TRUE(objects.IsDone());
}

TEST_F(Scheduler, BodyThatDeactivatesItsOwnObject) {
  auto body = [](engine::GameObject* owner, std::vector<std::string>* out) -> Routine {
    co_yield nullptr;
    out->push_back("before");
    owner->SetActive(false);
    out->push_back("after");  // the step runs to its end; the frame is freed afterwards
    co_yield nullptr;
    out->push_back("never");
  };
  RoutineHandle h = g->routines().Start(body(g, &log));
  w.Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
  EXPECT_TRUE(h.IsDone());
}

}  // namespace
