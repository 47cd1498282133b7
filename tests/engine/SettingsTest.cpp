// Stored settings: round trips, atomic writes, and damaged files moved aside.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Settings.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

struct SettingsFile : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("quibbo-settings-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path file = dir / "nested" / "settings.json";
  void SetUp() override { fs::remove_all(dir); }
  void TearDown() override { fs::remove_all(dir); }
  void WriteRaw(const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
};

TEST_F(SettingsFile, ValuesSurviveARestart) {
  {
    engine::Settings s(file);
    s.SetInt("MASTER_AUDIO", 0);
    s.SetString("teachers_mail", "t@example.org");
    EXPECT_TRUE(s.Save());
  }
  engine::Settings again(file);
  EXPECT_EQ(again.GetInt("MASTER_AUDIO", 1), 0);
  EXPECT_EQ(again.GetString("teachers_mail"), "t@example.org");
  EXPECT_EQ(again.GetInt("missing", 42), 42);
  EXPECT_EQ(again.GetInt("teachers_mail", 5), 5) << "a string read as an int gives the default";
  again.DeleteKey("MASTER_AUDIO");
  EXPECT_FALSE(again.HasKey("MASTER_AUDIO"));
  EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

TEST_F(SettingsFile, DamagedFilesAreMovedAsideAndDefaultsUsed) {
  const char* damaged[] = {"{ \"SFX\": 1, ", "[1, 2]", "{ \"SFX\": [1] }", "{ \"SFX\": 1.5 }", ""};
  for (const char* text : damaged) {
    WriteRaw(text);
    test::LogCapture logs;
    engine::Settings s(file);
    EXPECT_EQ(s.GetInt("SFX", 7), 7) << text;
    EXPECT_TRUE(fs::exists(file.string() + ".damaged")) << text;
    EXPECT_FALSE(fs::exists(file)) << text;
    ASSERT_EQ(logs.lines().size(), 1u) << text;
    EXPECT_NE(logs.lines()[0].find(file.string()), std::string::npos) << "the message names the file";
    // The next save writes a good file; the damaged one stays for whoever wants it.
    s.SetInt("SFX", 1);
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(engine::Settings(file).GetInt("SFX"), 1);
    fs::remove(file.string() + ".damaged");
  }
}

TEST_F(SettingsFile, AFailedWriteKeepsTheOldFileAndTheChangeInMemory) {
  {
    engine::Settings s(file);
    s.SetInt("LANGUAGE", 1);
    ASSERT_TRUE(s.Save());
  }
  engine::Settings s(file);
  s.SetInt("LANGUAGE", 0);
  // A directory where the temporary file would go makes the write fail.
  fs::create_directories(file.string() + ".tmp");
  test::LogCapture logs;
  EXPECT_FALSE(s.Save());
  EXPECT_TRUE(s.dirty());
  EXPECT_EQ(s.GetInt("LANGUAGE"), 0);
  EXPECT_EQ(engine::Settings(file).GetInt("LANGUAGE"), 1) << "the stored file is untouched";
  fs::remove_all(file.string() + ".tmp");
  EXPECT_TRUE(s.Save());
  EXPECT_EQ(engine::Settings(file).GetInt("LANGUAGE"), 0);
}

TEST_F(SettingsFile, TheFrameLoopSavesChangesAtTheEndOfTheFrame) {
  engine::WorldConfig c;
  c.settingsPath = file;
  engine::World world(c);
  world.settings().SetInt("shapes_t_upper_a", 1);
  world.Step(0.1f);
  EXPECT_EQ(engine::Settings(file).GetInt("shapes_t_upper_a"), 1);
}

}  // namespace
