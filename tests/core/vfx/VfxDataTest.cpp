// The effect data: the game's file holds every kind the games ask for, with templates the pool
// can use; broken files are refused with the file and the place of each fault.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/vfx/GameWorld.h"
#include "core/vfx/LittleStarVfx.h"
#include "core/vfx/MatchingAppStarVfx.h"
#include "core/vfx/VfxHolder.h"
#include "data/VfxDataReader.h"

namespace {

namespace fs = std::filesystem;
using quibbo::VfxType;

// Loads the shipped effects file into a holder, then checks it twice: by the concrete classes the
// games request, and by starting one copy of each listed kind and letting them all run together.
TEST(VfxData, TheGamesFileHoldsEveryKindTheGamesAskFor) {
  test::GameWorld g;
  std::string error;
  // A failed load gives null and fills error, so the assert must end the test before data is
  // dereferenced below.
  auto data = g.w->assets().Load<quibbo::VFXDataHolder>("data/vfx/effects.vfx.json", &error);
  ASSERT_TRUE(data) << error;
  auto* holder = g.w.Make("VfxHolder")->AddComponent<quibbo::VfxHolder>();
  holder->vfxDataHolder = data;
  holder->defaultPoolSize = 2;
  // The holder builds its pools in its first frame, so the data and the pool size have to be set
  // before this step.
  g.w.Step();
  // Option -1 picks at random. The typed request gives null for a copy of another class, so this
  // also checks which component the template carries.
  EXPECT_TRUE(holder->GetVfx<quibbo::MatchingAppStarVfx>(VfxType::MATCHING_APP_STAR, -1));
  EXPECT_TRUE(holder->GetVfx<quibbo::LittleStarVfx>(VfxType::LITTLE_STAR_VFX, 0));
  EXPECT_TRUE(holder->GetVfx(VfxType::MATCHING_APP_2_HEARTS, -1));
  for (const auto& kind : data->data.list) {
    EXPECT_FALSE(kind._name.empty());
    auto* copy = holder->GetVfx(kind.type, 0);
    ASSERT_TRUE(copy) << kind._name;
    copy->StartVfx(nullptr, {}, 0);  // starts and runs a while without faults
  }
  // Capturing starts here, after the copies are started, so only what is logged during the 30
  // frames counts.
  test::LogCapture log;
  g.w.Step(30);
  EXPECT_TRUE(log.lines().empty()) << log.joined();
}

struct BrokenVfxData : ::testing::Test {
  // The process id keeps test programs running at the same time out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("quibbo_vfx_" + std::to_string(::getpid()));
  BrokenVfxData() {
    fs::create_directories(root / "data/vfx/templates");
    Write("data/vfx/templates/ok.json", R"({ "root": { "name": "Ok", "components": [ { "type": "Vfx" } ] } })");
    Write("data/vfx/templates/plain.json", R"({ "root": { "name": "Plain", "components": [ { "type": "SpriteRenderer" } ] } })");
  }
  ~BrokenVfxData() override { fs::remove_all(root); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // loader opens it. The folder must already exist, because a stream creates none.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }
};

TEST_F(BrokenVfxData, EachFaultIsNamedWithItsFileAndPlace) {
  struct Row {
    const char* list;
    const char* expected;
    bool loads = false;  // a missing asset is said and left empty; the file still loads
  };
  // Places count from 0: the repeated kind is the second entry, hence /data/list/1/type. The text
  // for the missing template stops after its place, leaving the wording of the cause open.
  const Row rows[] = {
      {R"([ { "type": "LITTLE_STAR_VFX", "options": ["data/vfx/templates/ok.json"] },
            { "type": "LITTLE_STAR_VFX", "options": ["data/vfx/templates/ok.json"] } ])",
       "/data/list/1/type: \"LITTLE_STAR_VFX\" is already the type of /data/list/0"},
      {R"([ { "type": "LITTLE_STAR_VFX", "options": [] } ])", "/data/list/0/options: must list at least one"},
      {R"([ { "type": "LITTLE_STAR_VFX", "options": ["data/vfx/templates/plain.json"] } ])",
       "/data/list/0/options/0: the template's root object \"Plain\" has no Vfx component"},
      {R"([ { "type": "LITTLE_STAR_VFX", "options": ["data/vfx/templates/missing.json"] } ])",
       "/data/list/0/options/0: ", true},
      {R"([ { "type": "BIG_STAR", "options": ["data/vfx/templates/ok.json"] } ])", "/data/list/0/type: \"BIG_STAR\""},
      {R"([ { "options": ["data/vfx/templates/ok.json"] } ])", "/data/list/0/type: missing"},
  };
  int n = 0;
  for (const Row& row : rows) {
    // Each row gets its own name, broken0 to broken5, so a name found in the messages belongs to
    // this row's file.
    const std::string file = "data/vfx/broken" + std::to_string(n++) + ".vfx.json";
    Write(file, std::string(R"({ "data": { "list": )") + row.list + " } }");
    test::GameWorld g(1234, root);
    test::LogCapture log;
    std::string error;
    const bool loaded = g.w->assets().Load<quibbo::VFXDataHolder>(file, &error) != nullptr;
    EXPECT_EQ(loaded, row.loads) << file;
    // A refused file reports through error, while one that loads with a template left empty
    // reports through the log. Joining both lets the same two searches serve every row.
    const std::string all = error + "\n" + log.joined();
    EXPECT_NE(all.find(file), std::string::npos) << all;
    EXPECT_NE(all.find(row.expected), std::string::npos) << "expected: " << row.expected << "\ngot: " << all;
  }
}

}  // namespace
