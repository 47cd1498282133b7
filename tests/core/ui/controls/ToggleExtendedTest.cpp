// ToggleExtended: the start-up report of the initial state, and a click's order of events.
#include <gtest/gtest.h>

#include "core/ui/controls/ToggleExtended.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

using quibbo::ToggleExtended;
using Strings = std::vector<std::string>;

// Checks when ToggleExtended reports its state and in which order its events and sound come. Make
// builds the toggle and attaches the listeners before any Step, so the report made at start is
// heard. Every log entry carries the number of sounds played so far, which puts events and sounds
// on one timeline.
struct Toggles : ::testing::Test {
  test::ScreenTestWorld s;
  Strings log;

  ToggleExtended* Make(bool on) {
    s.Build(std::string(R"({ "objects": [ { "name": "Toggle", "components": [ { "type": "Image" },
              { "type": "ToggleExtended", "isOn": )") + (on ? "true" : "false") + " } ] } ] }");
    auto* t = s.Get<ToggleExtended>("Toggle");
    // Each event notes the sounds played before it, so the order of sounds and events shows.
    auto note = [this](const std::string& what) { log.push_back(what + "@" + std::to_string(s.Sounds().size())); };
    t->onState.AddListener([note] { note("on"); });
    t->offState.AddListener([note] { note("off"); });
    t->state.AddListener([note](bool v) { note(v ? "state(true)" : "state(false)"); });
    t->onClick.AddListener([note] { note("click"); });
    return t;
  }
};

TEST_F(Toggles, TheInitialStateIsReportedOnceBeforeTheFirstFrame) {
  for (bool on : {true, false}) {
    log.clear();
    s.ClearSounds();
    ToggleExtended* t = Make(on);
    EXPECT_TRUE(log.empty()) << "not at creation";
    s.w.Step();
    // "on@0" then "state(true)@1" means onState fired first, then the sound played, then the state
    // event followed.
    const Strings expected = on ? Strings{"on@0", "state(true)@1"} : Strings{"off@0", "state(false)@1"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(s.Sounds(), Strings{on ? "toggle_on" : "toggle_off"});
    s.w.Step();
    EXPECT_EQ(log.size(), 2u) << "once";
    // Removes this toggle so that the lookup by name in the next round finds the new one.
    s.w->DestroyImmediate(&t->gameObject());
  }
}

TEST_F(Toggles, AClickFlipsReportsThenCalls) {
  ToggleExtended* t = Make(true);
  // Lets the start report pass before the log is cleared, so what remains comes from the click
  // alone.
  s.w.Step();
  log.clear();
  s.ClearSounds();
  engine::PointerEventData click;
  t->OnPointerClick(click);
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(log, (Strings{"off@0", "state(false)@1", "click@1"}));
  EXPECT_EQ(s.Sounds(), Strings{"toggle_off"});
}

}  // namespace
