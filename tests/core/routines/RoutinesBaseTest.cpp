// Named routines: the end-path table, the start rules and the edge cases around callbacks.
#include <gtest/gtest.h>

#include "core/routines/RoutinesBase.h"
#include "support/TestWorld.h"

namespace {

using quibbo::Callback;
using quibbo::RoutinesBase;

// Checks routines that a component starts under a name, either as a coroutine body or as a timer,
// with an end action and a cancel action. The tests start them on an owner component, step the
// world frame by frame, and read a log that the actions write to. Much of it concerns when a name
// counts as running: it blocks a second start, and it normally stays listed until its action has
// returned. The rest covers stopping, restarting, deactivating and destroying while routines or
// their actions are under way.
struct Owner : RoutinesBase {};

struct NamedRoutines : ::testing::Test {
  test::TestWorld w;
  engine::GameObject* g = w.Make("owner");
  Owner* r = g->AddComponent<Owner>();
  std::vector<std::string> log;

  // The text is captured by value, since the action runs long after this call has returned.
  quibbo::Callback Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  // Ticks come after each resume, not at the start, so Frames(3, &v) writes one tick in each of
  // the next three frames. With n = 0 the body finishes without yielding. A null out gives a body
  // that only takes up frames.
  static engine::Routine Frames(int n, std::vector<std::string>* out) {
    for (int i = 0; i < n; ++i) {
      co_yield nullptr;
      if (out) out->push_back("tick");
    }
  }
};

// | how it ends | calls |, one row each.
TEST_F(NamedRoutines, EndPathsCallWhatTheTableSays) {
  struct Row {
    const char* how;
    std::vector<std::string> calls;
  };
  // The row names select the branches in the loop below by text, so a renamed row needs its branch
  // renamed too.
  const Row rows[] = {
      {"body finishes", {"end"}},
      {"timer runs out", {"end"}},
      {"stop with end action", {"end"}},
      {"stop without", {}},
      {"stop all with end action", {"end"}},
      {"cancel", {"cancel"}},
  };
  for (const Row& row : rows) {
    log.clear();
    const std::string how = row.how;
    bool listedInCallback = false;
    auto check = [&](const char* what) {
      // `what` is captured by value because it is a parameter of check, which has returned by the
      // time the action runs. The flag is captured by reference so the loop can read it.
      return [&, what] {
        log.push_back(what);
        listedInCallback = r->IsRoutineActive("n");
      };
    };
    if (how == "body finishes") r->StartRoutine("n", Frames(2, nullptr), check("end"), check("cancel"));
    else if (how == "timer runs out") r->StartRoutine("n", 0.15f, check("end"), check("cancel"));
    else r->StartRoutine("n", -1.f, check("end"), check("cancel"));
    ASSERT_TRUE(r->IsRoutineActive("n")) << how;
    bool answered = true;
    if (how == "stop with end action") answered = r->StopRoutine("n", true);
    else if (how == "stop without") answered = r->StopRoutine("n", false);
    else if (how == "stop all with end action") r->StopAllRoutines(true);
    else if (how == "cancel") answered = r->CancelRoutine("n");
    EXPECT_TRUE(answered) << how;
    // Three frames let the two-frame body and the 0.15 s timer end by themselves. For the other
    // rows they show that no further action follows.
    w.Step(3);
    EXPECT_EQ(log, row.calls) << how;
    if (!row.calls.empty()) {
      EXPECT_TRUE(listedInCallback) << how << ": the name is removed after the callback";
    }
    EXPECT_FALSE(r->IsRoutineActive("n")) << how;
    // Once the name is gone, stopping and cancelling both answer false.
    EXPECT_FALSE(r->StopRoutine("n", true)) << how;
    EXPECT_FALSE(r->CancelRoutine("n")) << how;
  }
}

TEST_F(NamedRoutines, BodyFinishingInItsFirstStepEndsInsideStart) {
  engine::RoutineHandle h = r->StartRoutine("n", Frames(0, nullptr), Note("end"));
  // No step has run yet: the body's first step happens inside StartRoutine, and so does the end
  // action.
  EXPECT_EQ(log, std::vector<std::string>{"end"});
  EXPECT_FALSE(r->IsRoutineActive("n"));
  EXPECT_TRUE(h.IsDone());
}

TEST_F(NamedRoutines, ZeroTimeEndsAtOnceAndIsNeverListed) {
  // Starting from true means that a false afterwards proves the action ran and did not find the
  // name.
  bool listed = true;
  r->StartRoutine("n", 0.f, [&] { listed = r->IsRoutineActive("n"); log.push_back("end"); }, Note("cancel"));
  EXPECT_EQ(log, std::vector<std::string>{"end"});
  EXPECT_FALSE(listed);
  EXPECT_FALSE(r->IsRoutineActive("n"));
}

TEST_F(NamedRoutines, TimedRoutineEndsOnTheFrameTheDurationsReachIt) {
  w.Step(1, 0.125f);
  struct Starter : quibbo::RoutinesBase {
    NamedRoutines* t = nullptr;
    void Update() override {
      // The flag limits this to one start; otherwise a later Update could start the name again
      // after it ended and spoil the final check.
      if (!done) { done = true; StartRoutine("n", 2.f, t->Note("both")); t->r = nullptr; owner = this; }
    }
    bool done = false;
    Starter* owner = nullptr;
  };
  auto* s = g->AddComponent<Starter>();
  s->t = this;
  // Frames of 0.125 s add up exactly in floating point, so the sum is exactly 2 s on the 17th
  // frame, after 16 counted ones, with no rounding to shift the end by a frame.
  w.Step(16, 0.125f);  // the starting frame adds nothing: 15 more frames sum to 1.875 s
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(s->IsRoutineActive("n"));
  w.Step(1, 0.125f);
  EXPECT_EQ(log, std::vector<std::string>{"both"});
  EXPECT_FALSE(s->IsRoutineActive("n"));
}

TEST_F(NamedRoutines, ARunningNameRefusesASecondStart) {
  std::vector<std::string> first, second;
  r->StartRoutine("n", Frames(3, &first));
  // The refused start returns an empty handle, and neither its body nor its end action runs.
  EXPECT_FALSE(r->StartRoutine("n", Frames(3, &second), Note("second end")));
  w.Step(5);
  EXPECT_EQ(first.size(), 3u);
  EXPECT_TRUE(second.empty());
  EXPECT_TRUE(log.empty());
}

TEST_F(NamedRoutines, InsideItsEndActionTheNameIsStillRunning) {
  bool refused = false;
  // The name is still listed while its end action runs, so an end action can't use StartRoutine to
  // loop its own name.
  r->StartRoutine("n", Frames(1, nullptr), [&] { refused = !r->StartRoutine("n", Frames(1, nullptr)); });
  w.Step(2);
  EXPECT_TRUE(refused);
  EXPECT_FALSE(r->IsRoutineActive("n"));
}

// An action that ends its own name once more (the name still reads as running) is not run again.
TEST_F(NamedRoutines, AnActionEndingItsOwnNameAgainRunsOnce) {
  int ends = 0, cancels = 0;
  // Each action calls the very method that is running it. Without a guard, that would recurse
  // without end.
  r->StartRoutine("stop", -1.f, [&] {
    ++ends;
    r->StopRoutine("stop", true);
  }, Callback{});
  r->StartRoutine("cancel", -1.f, Callback{}, [&] {
    ++cancels;
    r->CancelRoutine("cancel");
  });
  EXPECT_TRUE(r->StopRoutine("stop", true));
  EXPECT_TRUE(r->CancelRoutine("cancel"));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(r->IsRoutineActive("stop"));
  EXPECT_FALSE(r->IsRoutineActive("cancel"));
}

TEST_F(NamedRoutines, StopAllWhenAnEndActionCancelsAnotherRoutine) {
  // Names enumerate in order, so "a" is swept before "b".
  r->StartRoutine("a", -1.f, [&] { log.push_back("a end"); r->CancelRoutine("b"); }, Note("a cancel"));
  r->StartRoutine("b", -1.f, Note("b end"), Note("b cancel"));
  // The end action of "a" cancels "b" in the middle of the sweep, so "b" gets its cancel action.
  // The sweep must then cope with "b" being gone and not run its end action too.
  r->StopAllRoutines(true);
  EXPECT_EQ(log, (std::vector<std::string>{"a end", "b cancel"}));
  EXPECT_TRUE(r->routines.empty());
}

TEST_F(NamedRoutines, StopAllLeavesRoutinesStartedDuringTheSweep) {
  // "z" sorts after "a", so a sweep that simply walked the live table would reach it and stop it
  // as well.
  r->StartRoutine("a", -1.f, [&] { r->StartRoutine("z", -1.f); });
  r->StopAllRoutines(true);
  EXPECT_TRUE(r->IsRoutineActive("z"));
}

TEST_F(NamedRoutines, DeactivatingTheOwnerKeepsTheNameWithoutCallbacks) {
  r->StartRoutine("n", 1.f, Note("end"), Note("cancel"));
  g->SetActive(false);
  // Twenty frames are 2 s, twice the routine's time, yet the end action doesn't run: deactivation
  // halts the timer but leaves the name listed until someone stops or cancels it.
  w.Step(20);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(r->IsRoutineActive("n"));
  EXPECT_TRUE(r->CancelRoutine("n"));
  EXPECT_EQ(log, std::vector<std::string>{"cancel"});
  EXPECT_FALSE(r->IsRoutineActive("n"));
}

TEST_F(NamedRoutines, StartingOnAnInactiveObjectRunsNothingButListsTheName) {
  g->SetActive(false);
  std::vector<std::string> ticks;
  r->StartRoutine("n", Frames(1, &ticks), Note("end"), Note("cancel"));
  // Activating the object later doesn't start the body. The name stays taken, and stopping it
  // still runs the end action.
  g->SetActive(true);
  w.Step(3);
  EXPECT_TRUE(ticks.empty());
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(r->IsRoutineActive("n"));
  EXPECT_TRUE(r->StopRoutine("n", true));
  EXPECT_EQ(log, std::vector<std::string>{"end"});
}

TEST_F(NamedRoutines, WaitForHandleResumesWhenTheNamedRoutineEnds) {
  engine::RoutineHandle h = r->StartRoutine("n", 0.25f);
  // The handle and the log are passed as parameters because a coroutine keeps copies of its
  // parameters but not of its lambda's captures.
  auto waiter = [](engine::RoutineHandle handle, std::vector<std::string>* out) -> engine::Routine {
    co_yield handle;
    out->push_back("resumed");
  };
  g->routines().Start(waiter(h, &log));
  // With frames of 0.1 s, two frames make 0.2 s, short of 0.25 s; the third reaches 0.3 s.
  w.Step(2);
  EXPECT_TRUE(log.empty());
  w.Step(1);  // the routine ends in frame 3, and the waiter, later in the same step, sees it
  EXPECT_EQ(log, std::vector<std::string>{"resumed"});
}

// A named routine whose body is a member function goes with its component, not only with the
// object: a further step would read the freed component.
TEST_F(NamedRoutines, DestroyingTheComponentAloneDropsItsNamedRoutines) {
  struct Ticker : RoutinesBase {
    int ticks = 0;
    // The coroutine holds `this` and never finishes by itself, so it has to be dropped when the
    // component goes.
    engine::Routine Tick() {
      for (;;) {
        co_yield nullptr;
        ++ticks;
      }
    }
  };
  auto* t = g->AddComponent<Ticker>();
  engine::RoutineHandle h = t->StartRoutine("tick", t->Tick(), Note("end"));
  r->StartRoutine("other", Frames(3, &log));
  w.Step();
  w.world.Destroy(t);
  w.Step(3);
  EXPECT_TRUE(h.IsDone()) << "whoever waits on it goes on";
  EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick", "tick"})) << "no callback; the other component's routine runs on";
}

// A body that stops its own name and starts it anew in the same step: the old record ends with
// its one end action, and the new one stays listed and runs.
TEST_F(NamedRoutines, BodyRestartingItsOwnNameKeepsTheNewRecord) {
  struct Restarter : RoutinesBase {
    int ends = 0, runs = 0;
    engine::Routine Load(bool restart) {
      ++runs;
      co_yield nullptr;
      if (restart) {
        // Stopping from inside the body ends the old record while its coroutine is still
        // executing. The new start then runs Load(false) up to its first yield, so runs is 2
        // before the old body reaches its next yield.
        StopRoutine("load", true);
        StartRoutine("load", Load(false), [this] { ++ends; });
      }
      co_yield nullptr;
    }
  };
  auto* rr = g->AddComponent<Restarter>();
  rr->StartRoutine("load", rr->Load(true), [rr] { ++rr->ends; });
  w.Step(1);
  // The old record has ended once, and its clean-up must not remove the new record of the same
  // name. The new body needs two more frames to finish, which brings ends to 2.
  EXPECT_EQ(rr->ends, 1);
  EXPECT_TRUE(rr->IsRoutineActive("load"));
  w.Step(3);
  EXPECT_EQ(rr->runs, 2);
  EXPECT_EQ(rr->ends, 2);
  EXPECT_FALSE(rr->IsRoutineActive("load"));
}

}  // namespace
