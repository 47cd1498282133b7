// The event log: the line format, its time stamps, settings changes, and the file it writes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/frame/EventLog.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Sets off events in a TestWorld and compares the captured JSON lines with their exact text.
// Capture comes before the actions, and captured() then gives the lines in the order they
// happened, or those of one event name when a name is passed. The last test writes to a file
// alongside and expects the same lines there.
TEST(EventLog, LinesCarryTheFrameAndItsUnscaledTime) {
  test::TestWorld w;
  w->events().Capture();
  w->events().Url("mailto:parents@example.org");  // before the first frame
  w->time().timeScale = 0.5f;                      // the log keeps to real time
  // Three frames of 0.05 s stamp the next event 0.15; scaled by 0.5 the time would be half that.
  w.Step(3, 0.05f);
  w->events().Haptic("light");
  // 3 + 17 = 20 frames of 0.05 s make 1.0, and the text must match exactly, so no float error may
  // show in the stamp.
  w.Step(17, 0.05f);
  w->events().Audio("pop", 0, "none", "Audio", 0.7f);
  w->events().Stop("song", engine::EventLog::kBackgroundChannel);
  EXPECT_EQ(w->events().captured(), (std::vector<std::string>{
      R"({"t":0.0,"frame":0,"event":"url","url":"mailto:parents@example.org"})",
      R"({"t":0.15,"frame":3,"event":"haptic","kind":"light"})",
      R"({"t":1.0,"frame":20,"event":"audio","key":"pop","clip":0,"language":"none","channel":"Audio","volume":0.7})",
      R"({"t":1.0,"frame":20,"event":"stop","key":"song","channel":"bg"})",
  }));
}

TEST(EventLog, SettingsChangesAreLoggedOnceEach) {
  test::TestWorld w;
  w->events().Capture();
  auto& s = w->settings();
  s.SetInt("SFX", 0);
  s.SetInt("SFX", 0);  // unchanged: nothing to say
  // The quote inside the value has to come out escaped, or the line would no longer be valid JSON.
  s.SetString("LOCK", "a\"b");
  // A deletion is logged as the value null. The second one finds no key and adds no line, so five
  // calls leave three lines.
  s.DeleteKey("SFX");
  s.DeleteKey("SFX");
  EXPECT_EQ(w->events().captured(), (std::vector<std::string>{
      R"({"t":0.0,"frame":0,"event":"settings","key":"SFX","value":0})",
      R"({"t":0.0,"frame":0,"event":"settings","key":"LOCK","value":"a\"b"})",
      R"({"t":0.0,"frame":0,"event":"settings","key":"SFX","value":null})",
  }));
  EXPECT_EQ(w->events().captured("settings").size(), 3u);
  EXPECT_TRUE(w->events().captured("tap").empty());
}

TEST(EventLog, TheFileHoldsTheSameLinesAsTheyHappen) {
  const fs::path dir = fs::temp_directory_path() / ("quibbo-events-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  test::TestWorld w;
  std::string error;
  // File and capture are both switched on before the first event; otherwise the two lists could
  // not match.
  ASSERT_TRUE(w->events().OpenFile(dir / "events.jsonl", error)) << error;
  w->events().Capture();
  w->events().Tap("Play");
  w.Step();
  w->events().Scene("Menu");
  // Flushed line by line: a run that dies keeps what it did.
  std::ifstream in(dir / "events.jsonl");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  EXPECT_EQ(lines, w->events().captured());
  EXPECT_EQ(lines.size(), 2u);

  // The folder "missing" does not exist, so opening fails and the error has to name the path.
  EXPECT_FALSE(w->events().OpenFile(dir / "missing" / "events.jsonl", error));
  EXPECT_NE(error.find("missing/events.jsonl"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
