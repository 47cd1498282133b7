// The timed event sets: firing times of a sequence and ForceNext, restarts, index selection,
// random picks, random repeats with StopRepeating and destruction, and configuration in data.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/timing/AdvancedTimingEventsSet.h"
#include "core/timing/IndexEventSelection.h"
#include "core/timing/RandomEventSelection.h"
#include "core/timing/RandomTimingEvents.h"
#include "core/timing/RandomTimingEventsSet.h"
#include "core/tween/SceneText.h"
#include "support/TestWorld.h"

namespace {

// Checks components that fire events after delays: fixed sequences, events chosen by index, random
// picks and randomly timed repeats. Listeners record a name and the time since t0, the tests
// advance the world in 0.1 s frames, and the recorded list is compared with the expected one.
// Tests set t0 just before the action they time, so that expected times read as plain sums of
// delays. The last test builds the same components from scene data, checking field names and event
// targets.
struct Fired {
  std::string name;
  double at;  // seconds since the test's start
};

struct TimedSets : ::testing::Test {
  test::TestWorld w;
  engine::GameObject* g = w.Make("timed");
  double t0 = 0;
  std::vector<Fired> fired;

  // The record is written before `also` runs, so a listener that restarts its own set still logs
  // its event first.
  engine::BoundEvent Note(std::string name, std::function<void()> also = {}) {
    engine::BoundEvent e;
    e.AddListener([this, name, also] {
      fired.push_back({name, w->time().time - t0});
      if (also) also();
    });
    return e;
  }
  // Runs 0.1 s frames until `seconds` after the start, calling `at(t)` once when t is reached.
  void RunUntil(double seconds, double actionAt = -1, std::function<void()> action = {}) {
    // The tolerance absorbs rounding in the summed frame times, which could otherwise add an extra
    // frame.
    while (w->time().time - t0 < seconds - 1e-6) {
      w.Step();
      // The exchange empties `action` before calling it, so later frames find nothing to call.
      if (action && w->time().time - t0 >= actionAt - 1e-6) std::exchange(action, {})();
    }
  }
  void ExpectFired(const std::vector<Fired>& want, const std::string& where) {
    // A wrong count leaves the helper here, before the loop could index past the shorter list.
    ASSERT_EQ(fired.size(), want.size()) << where;
    for (std::size_t i = 0; i < want.size(); ++i) {
      EXPECT_EQ(fired[i].name, want[i].name) << where << " [" << i << "]";
      EXPECT_NEAR(fired[i].at, want[i].at, 1e-4) << where << " [" << i << "]";
    }
  }
};

TEST_F(TimedSets, SequenceFiresEachEventAfterThePreviousOne) {
  struct Row {
    const char* what;
    double actionAt;
    std::function<void(quibbo::AdvancedTimingEventsSet&)> action;
    std::vector<Fired> want;
  };
  // Each event's delay counts from the one before: 1, then 1 + 0.5 = 1.5, then 1.5 + 2 = 3.5.
  // ForceNext at 0.2 fires e0 early and shifts the rest: 0.2 + 0.5 = 0.7, 0.7 + 2 = 2.7. Enabling
  // again at 1.2 drops the pending e1 and starts over from e0: 2.2, 2.7, 4.7.
  const Row rows[] = {
      {"as authored", -1, {}, {{"e0", 1}, {"e1", 1.5}, {"e2", 3.5}}},
      {"ForceNext at 0.2 s", 0.2, [](auto& s) { s.ForceNext(); }, {{"e0", 0.2}, {"e1", 0.7}, {"e2", 2.7}}},
      {"ForceNext on the last event", 1.7, [](auto& s) { s.ForceNext(); }, {{"e0", 1}, {"e1", 1.5}, {"e2", 1.7}}},
      {"disabled and enabled again at 1.2 s", 1.2,
       [](auto& s) {
         s.SetEnabled(false);
         s.SetEnabled(true);
       },
       {{"e0", 1}, {"e0", 2.2}, {"e1", 2.7}, {"e2", 4.7}}},
  };
  for (const Row& row : rows) {
    fired.clear();
    engine::GameObject* holder = w.Make(row.what);
    // The set is filled in while inactive, because enabling the object is what starts the
    // sequence.
    holder->SetActive(false);
    auto* set = holder->AddComponent<quibbo::AdvancedTimingEventsSet>();
    set->onStart = true;
    set->eventsSet = {{1, Note("e0")}, {0.5f, Note("e1")}, {2, Note("e2")}};
    EXPECT_FLOAT_EQ(set->TotalSetExecutionTime(), 3.5f);
    t0 = w->time().time;
    holder->SetActive(true);  // enabling starts it
    // Six seconds outlast the latest expected event at 4.7 s, so a stray extra event would be
    // caught. Rows without an action pass an empty function, which RunUntil skips.
    RunUntil(6, row.actionAt, row.action ? std::function<void()>([&] { row.action(*set); }) : nullptr);
    ExpectFired(row.want, row.what);
    // Removed at once, so this row's set can't fire into the next row's list.
    w->DestroyImmediate(holder);
  }
}

TEST_F(TimedSets, ListenerRestartingItsOwnSetLoopsCleanly) {
  g->SetActive(false);
  auto* set = g->AddComponent<quibbo::AdvancedTimingEventsSet>();
  set->onStart = true;
  // e2 restarts the set from inside its own listener at 3.5 s, so the next round gives 4.5 and 5.
  // Its e2 would come at 7, after the run ends at 5.1.
  set->eventsSet = {{1, Note("e0")}, {0.5f, Note("e1")}, {2, Note("e2", [set] { set->StartTimer(); })}};
  t0 = w->time().time;
  g->SetActive(true);
  RunUntil(5.1);
  ExpectFired({{"e0", 1}, {"e1", 1.5}, {"e2", 3.5}, {"e0", 4.5}, {"e1", 5}}, "looping by StartTimer");
}

TEST_F(TimedSets, SequenceDoesNothingEmptyOrInactive) {
  auto* set = g->AddComponent<quibbo::AdvancedTimingEventsSet>();
  // Both calls meet an empty list. Events added afterwards must not be picked up by that earlier
  // start.
  set->ForceNext();
  set->StartTimer();
  set->eventsSet = {{0.5f, Note("e0")}};
  g->SetActive(false);
  // A start on an inactive object is dropped, not postponed: activating the object afterwards
  // fires nothing.
  set->StartTimer();
  g->SetActive(true);
  RunUntil(2);
  EXPECT_TRUE(fired.empty());
}

TEST_F(TimedSets, IndexSelectionRunsEveryMatchingEventOnItsOwnDelay) {
  auto* sel = g->AddComponent<quibbo::IndexEventSelection>();
  sel->events.resize(3);
  // The index is a label that several events may share, not a position in the list. Index 2
  // matches slots 1 and 2, which fire in order of delay: 0.2 s, then 0.5 s.
  const int indices[] = {1, 2, 2};
  const float times[] = {0.3f, 0.5f, 0.2f};
  for (int i = 0; i < 3; ++i) {
    sel->events[i].index = indices[i];
    sel->events[i].time = times[i];
    sel->events[i].onTimerEnd = Note("slot" + std::to_string(i));
  }
  t0 = w->time().time;
  sel->ExecureAtIndex(2);
  RunUntil(1);
  ExpectFired({{"slot2", 0.2}, {"slot1", 0.5}}, "index 2");
}

TEST_F(TimedSets, RandomSelectionPicksEachEventAndNothingFromAnEmptySet) {
  auto* sel = g->AddComponent<quibbo::RandomEventSelection>();
  sel->InvokeRandom();
  EXPECT_EQ(w->random().draws(), 0u) << "an empty set draws nothing";
  sel->randomEventsSet = {Note("a"), Note("b"), Note("c")};
  for (int i = 0; i < 300; ++i) sel->InvokeRandom();
  std::map<std::string, int> counts;
  for (const auto& f : fired) ++counts[f.name];
  EXPECT_EQ(fired.size(), 300u);
  // An even pick gives about 100 each out of 300. The bound of 60 leaves wide room for chance but
  // still catches an event that is rarely or never picked.
  for (const char* n : {"a", "b", "c"}) EXPECT_GT(counts[n], 60) << n;
}

TEST_F(TimedSets, RandomTimingRepeatsUntilStoppedAlsoWhileInactive) {
  auto* r = g->AddComponent<quibbo::RandomTimingEvents>();
  r->onStart = true;
  r->repeat = true;
  r->events = Note("tick");
  t0 = w->time().time;
  RunUntil(10);
  // Even the slowest draws give four runs within 10 s: 2.2 + 3 * 2.1 = 8.5.
  ASSERT_GE(fired.size(), 4u);
  // Each delay is drawn in [1, 2] s and served at the first 0.1 s frame that reaches it.
  EXPECT_GE(fired[0].at, 1.1 - 1e-6) << "the first run waits its offset after the first frame";
  EXPECT_LE(fired[0].at, 2.2 + 1e-6);
  for (std::size_t i = 1; i < fired.size(); ++i) {
    EXPECT_GE(fired[i].at - fired[i - 1].at, 1 - 1e-6) << i;
    // The longest gap is a 2 s delay plus up to one 0.1 s frame before it is served.
    EXPECT_LE(fired[i].at - fired[i - 1].at, 2.1 + 1e-6) << i;
  }
  g->SetActive(false);
  const std::size_t before = fired.size();
  // Five seconds exceed the longest gap of 2.1 s, so at least one run must fall within them.
  RunUntil(15);
  EXPECT_GT(fired.size(), before) << "scheduled runs come while the object is inactive";
  r->StopRepeating();
  const std::size_t stopped = fired.size();
  // Ten more seconds would show a run that was already scheduled when repeating was stopped.
  RunUntil(25);
  EXPECT_EQ(fired.size(), stopped);
}

TEST_F(TimedSets, DestroyingARandomTimerCancelsItsRuns) {
  auto* r = g->AddComponent<quibbo::RandomTimingEvents>();
  r->events = Note("run");
  r->CallEvents(0.5f);
  r->CallEvents(0.9f);
  t0 = w->time().time;
  // The loop stops at the 0.6 s frame, after the first run and before the second, so the behaviour
  // is destroyed with one run still pending.
  RunUntil(0.55);
  w->Destroy(r);
  RunUntil(3);
  ExpectFired({{"run", 0.5}}, "the 0.9 s run went with its behaviour");
}

TEST_F(TimedSets, RandomSequenceRunsAndStops) {
  auto* r = g->AddComponent<quibbo::RandomTimingEventsSet>();
  r->eventsSet = {{0.5f, Note("e0")}, {0.5f, Note("e1")}};
  t0 = w->time().time;
  // The argument delays the whole sequence: 1 + 0.5 = 1.5 for e0, then 1.5 + 0.5 = 2 for e1.
  r->CallEvents(1);
  RunUntil(3);
  ExpectFired({{"e0", 1.5}, {"e1", 2}}, "one run");
  fired.clear();
  t0 = w->time().time;
  r->CallEvents(0.2f);
  r->CallEvents(2);
  // At 0.8 s the first sequence is between e0 at 0.7 and e1 at 1.2, while the second call would
  // fire e0 at 2.5. Running on to 4 s shows that neither comes.
  RunUntil(1, 0.8, [r] { r->StopRepeating(); });
  RunUntil(4);
  ExpectFired({{"e0", 0.7}}, "StopRepeating stops the sequence and the pending run");
}

TEST(TimedSetsData, ScenesConfigureTheSetsByFieldName) {
  test::TestWorld w;
  struct Counter : engine::Component {
    int hits = 0;
    void Hit() { ++hits; }
  };
  quibbo::RegisterCoreTypes(w->types());
  // The scene refers to "Counter.Hit", so the names registered here must match that text, and they
  // must be registered before the scene is built.
  w->types().Component<Counter>("Counter").Method("Hit", &Counter::Hit);
  const auto roots = test::BuildScene(*w, R"({ "objects": [
    { "id": "c", "name": "C", "components": [ { "type": "Counter" } ] },
    { "name": "Set", "components": [
      { "type": "AdvancedTimingEventsSet", "onStart": true, "eventsSet": [
          { "time": 0.2, "onTimerEnd": [ { "target": "#c", "method": "Counter.Hit" } ] },
          { "time": 0.2, "onTimerEnd": [ { "target": "#c", "method": "Counter.Hit" } ] } ] },
      { "type": "IndexEventSelection", "events": [ { "index": 3, "time": 0.1, "onTimerEnd": [] } ] },
      { "type": "RandomEventSelection", "randomEventsSet": [ [ { "target": "#c", "method": "Counter.Hit" } ] ] },
      { "type": "RandomTimingEvents", "from": 3, "to": 4, "offsetFrom": 0.5, "offsetTo": 0.5, "repeat": true },
      { "type": "RandomTimingEventsSet", "currentIndex": 1, "eventsSet": [] } ] } ] })");
  ASSERT_EQ(roots.size(), 2u);
  auto* counter = roots[0]->GetComponent<Counter>();
  auto* timer = roots[1]->GetComponent<quibbo::RandomTimingEvents>();
  ASSERT_TRUE(counter && timer);
  EXPECT_FLOAT_EQ(timer->from, 3);
  EXPECT_TRUE(timer->repeat);
  EXPECT_EQ(roots[1]->GetComponent<quibbo::IndexEventSelection>()->events.at(0).index, 3);
  EXPECT_EQ(roots[1]->GetComponent<quibbo::RandomTimingEventsSet>()->currentIndex, 1);
  // Five frames make 0.5 s, enough for the sequence's events at 0.2 and 0.4 s, so two hits.
  w.Step(5);
  EXPECT_EQ(counter->hits, 2);
  // The random set holds a single event, so the pick is certain and adds exactly one hit.
  roots[1]->GetComponent<quibbo::RandomEventSelection>()->InvokeRandom();
  EXPECT_EQ(counter->hits, 3);
}

}  // namespace
