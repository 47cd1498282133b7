// OptionToggle: keys written at first start and read back after a restart, and Toggle.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/ui/controls/OptionToggle.h"
#include "support/TestWorld.h"

namespace {

using quibbo::OptionToggle;
using Settings = OptionToggle::Settings;

// Drives OptionToggle against a real settings file whose name holds the process id, so test
// processes running side by side do not share it. Restart builds a fresh world on the same path,
// so the file is what carries a value from one world to the next. Make places a toggle in such a
// world and records its events in a string owned by the test. The toggle reads or writes its key
// at start, so tests prepare the scene value and the settings before the first Step.
struct Options : ::testing::Test {
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("quibbo_options_" + std::to_string(::getpid()) + ".json");
  void SetUp() override { std::filesystem::remove(file); }
  void TearDown() override { std::filesystem::remove(file); }

  std::unique_ptr<engine::World> Restart() {
    engine::WorldConfig c;
    c.contentRoot = QUIBBO_CONTENT_DIR;
    c.settingsPath = file;
    return std::make_unique<engine::World>(c);
  }
  // An option toggle with `state` as its scene value, recording which of its events fired.
  static OptionToggle* Make(engine::World& w, Settings s, bool state, std::string* log) {
    auto* t = w.CreateGameObject("option")->AddComponent<OptionToggle>();
    t->settingType = s;
    t->state = state;
    t->on.AddListener([log] { *log += "on "; });
    t->off.AddListener([log] { *log += "off "; });
    return t;
  }
};

TEST_F(Options, KeysAreWrittenAtFirstStartAndReadBackAfterARestart) {
  const std::pair<Settings, const char*> rows[] = {{Settings::MASTER_AUDIO, "MASTER_AUDIO"},
                                                   {Settings::BG_AUDIO, "BG_AUDIO"},
                                                   {Settings::SFX, "SFX"},
                                                   {Settings::LANGUAGE, "LANGUAGE"}};
  for (const auto& [setting, key] : rows) {
    // Each key starts without a file, otherwise the keys saved by the previous row would still be
    // in it.
    std::filesystem::remove(file);
    {
      // The inner scope destroys the first world before the second one opens the same file.
      auto w = Restart();
      std::string log;
      OptionToggle* t = Make(*w, setting, true, &log);
      EXPECT_FALSE(w->settings().HasKey(key));
      w->Step(0.1f);  // start: absent key gets the scene value
      EXPECT_EQ(w->settings().GetInt(key, -1), 1) << key;
      EXPECT_EQ(log, "on ") << key;
      t->Toggle();
      EXPECT_EQ(log, "on off ") << key;
      EXPECT_EQ(w->settings().GetInt(key, -1), 0) << key;
      EXPECT_EQ(OptionToggle::GetOption(setting), 0) << key;
      w->Step(0.1f);  // saved at the end of the frame
    }
    auto w = Restart();
    std::string log;
    // The scene value is true again while the file holds 0, so a false state here must have come
    // from the file.
    OptionToggle* t = Make(*w, setting, true, &log);
    w->Step(0.1f);
    EXPECT_FALSE(t->state) << key << ": the stored value wins over the scene value";
    EXPECT_EQ(log, "off ") << key;
  }
}

TEST_F(Options, OnlyOneMeansOn) {
  auto w = Restart();
  // Stored before the first Step, so start finds the key present and does not write the scene
  // value over it.
  w->settings().SetInt("SFX", 2);
  std::string log;
  OptionToggle* t = Make(*w, Settings::SFX, true, &log);
  w->Step(0.1f);
  EXPECT_FALSE(t->state);
  EXPECT_EQ(log, "off ");
  EXPECT_EQ(w->settings().GetInt("SFX"), 2) << "reading does not rewrite the stored value";
}

}  // namespace
