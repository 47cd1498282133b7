// Stored settings: round trips, atomic writes, damaged files moved aside, and files that cannot
// be read left alone.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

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
  // The last: valid, but past the size a settings file can have.
  const std::string damaged[] = {"{ \"SFX\": 1, ", "[1, 2]", "{ \"SFX\": [1] }", "{ \"SFX\": 1.5 }", "",
                                 "{ \"SFX\": 1e309 }", "{ \"SFX\": 4294967296 }",
                                 "{ \"SFX\": 1" + std::string(engine::Settings::kMaxFileBytes, ' ') + "}"};
  for (const std::string& text : damaged) {
    const std::string label = text.substr(0, 24);
    WriteRaw(text);
    test::LogCapture logs;
    engine::Settings s(file);
    EXPECT_EQ(s.GetInt("SFX", 7), 7) << label;
    EXPECT_TRUE(fs::exists(file.string() + ".damaged")) << label;
    EXPECT_FALSE(fs::exists(file)) << label;
    ASSERT_EQ(logs.lines().size(), 1u) << label;
    EXPECT_FALSE(s.leftAlone());
    EXPECT_NE(logs.lines()[0].find(file.string()), std::string::npos) << "the message names the file";
    // The next save writes a good file; the damaged one stays for whoever wants it.
    s.SetInt("SFX", 1);
    EXPECT_TRUE(s.Save());
    EXPECT_EQ(engine::Settings(file).GetInt("SFX"), 1);
    fs::remove(file.string() + ".damaged");
  }
}

std::string Contents(const fs::path& p) {
  std::stringstream s;
  s << std::ifstream(p).rdbuf();
  return s.str();
}

// An intact file that merely cannot be read holds the child's progress: it is neither moved
// aside nor written over, and the game runs on defaults in memory.
TEST_F(SettingsFile, AnUnreadableFileOrAFolderIsLeftAloneAndNeverWritten) {
  const std::string intact = "{ \"shapes_t_upper_a\": 3 }";
  WriteRaw(intact);
  const engine::Settings::FileReader denied = [](const fs::path&, std::string&, std::string& why) {
    why = "Permission denied";
    return false;
  };
  {
    test::LogCapture logs;
    engine::Settings s(file, denied);
    EXPECT_TRUE(s.leftAlone());
    EXPECT_EQ(s.GetInt("shapes_t_upper_a", 0), 0);
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_NE(logs.lines()[0].find(file.string() + " cannot be read (Permission denied)"), std::string::npos) << logs.lines()[0];
    s.SetInt("shapes_t_upper_a", 1);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(s.GetInt("shapes_t_upper_a"), 1) << "the change lives in memory";
  }
  EXPECT_EQ(Contents(file), intact);
  EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
  EXPECT_EQ(engine::Settings(file).GetInt("shapes_t_upper_a"), 3) << "readable again: the progress is all there";

  fs::remove(file);
  fs::create_directories(file);
  {
    test::LogCapture logs;
    engine::Settings s(file);
    EXPECT_TRUE(s.leftAlone());
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_NE(logs.lines()[0].find(file.string() + " is a folder"), std::string::npos) << logs.lines()[0];
    s.SetInt("SFX", 0);
    EXPECT_FALSE(s.Save());
  }
  EXPECT_TRUE(fs::is_directory(file)) << "not renamed, not replaced";
  EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
}

// The same through the file system's own rights, where they bind.
TEST_F(SettingsFile, AFileWithoutReadRightsIsLeftAlone) {
  // Root reads whatever the rights say; the case above covers the logic with an injected fault.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads a file without read rights";
  WriteRaw("{ \"SFX\": 0 }");
  ::chmod(file.c_str(), 0);
  test::LogCapture logs;
  engine::Settings s(file);
  EXPECT_TRUE(s.leftAlone());
  ::chmod(file.c_str(), 0600);
  EXPECT_EQ(engine::Settings(file).GetInt("SFX", 1), 0);
  EXPECT_FALSE(fs::exists(file.string() + ".damaged"));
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
