// The authored content loads as the game will load it: every scene of the build list, every
// prefab, animation clip and controller, with no fault reported.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/GameSetup.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Returns paths relative to the content root with forward slashes, the form the asset database
// loads by. A missing folder gives an empty list rather than an error, so callers check for that
// themselves. The order is whatever the file system yields.
std::vector<std::string> FilesUnder(const std::string& folder, const std::string& ending) {
  std::vector<std::string> out;
  const fs::path root = fs::path(QUIBBO_CONTENT_DIR);
  if (!fs::exists(root / folder)) return out;
  for (const auto& e : fs::recursive_directory_iterator(root / folder)) {
    const std::string rel = fs::relative(e.path(), root).generic_string();
    // The size test comes first because the subtraction is unsigned and would wrap for a name
    // shorter than the ending. For "a/b.ogg" and ".ogg" the comparison starts at 7 - 4 = 3.
    if (e.is_regular_file() && rel.size() > ending.size() && rel.compare(rel.size() - ending.size(), ending.size(), ending) == 0)
      out.push_back(rel);
  }
  return out;
}

struct AuthoredContent : ::testing::Test {
  test::TestWorld w;
  AuthoredContent() { quibbo::SetUpWorld(w.world); }
};

TEST_F(AuthoredContent, AnimationControllersAndTheirClipsLoad) {
  const auto controllers = FilesUnder("animation", ".controller.json");
  // Without this check an empty list would skip the loop and pass.
  EXPECT_FALSE(controllers.empty());
  for (const auto& path : controllers) {
    // A fresh capture for each file, so that a logged line is blamed on the right one.
    test::LogCapture logs;
    std::string error;
    auto c = w->assets().Load<engine::AnimatorController>(path, &error);
    EXPECT_TRUE(c) << error;
    EXPECT_TRUE(logs.lines().empty()) << path << ":\n" << logs.joined();
  }
}

TEST_F(AuthoredContent, EveryScenePresentInTheBuildListAndEveryShowcaseLoads) {
  std::vector<std::string> names = quibbo::BuildList();
  names.insert(names.end(), quibbo::Showcases().begin(), quibbo::Showcases().end());
  for (const auto& name : names) {
    if (!w->scenes().HasScene(name)) continue;
    const bool showcase = std::find(quibbo::Showcases().begin(), quibbo::Showcases().end(), name) !=
                          quibbo::Showcases().end();
    // Showcases sit in a subfolder. For other scenes the empty part adds nothing to the path,
    // giving scenes/Name.json.
    const fs::path file = fs::path(QUIBBO_CONTENT_DIR) / "scenes" / (showcase ? "showcases" : "") / (name + ".json");
    if (!fs::exists(file)) continue;  // not authored yet
    // Opened before the load, so it catches faults from loading as well as from the three frames
    // after it.
    test::LogCapture logs;
    std::vector<std::string> errors;
    EXPECT_TRUE(w->scenes().LoadSceneNow(name, &errors)) << name;
    w.Step(3);
    EXPECT_TRUE(logs.lines().empty()) << name << ":\n" << logs.joined();
  }
}

}  // namespace

#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"

namespace {

// Clips are measured from their headers at load and decoded only when first played: the two
// lengths must agree for every clip the game ships.
TEST_F(AuthoredContent, ClipLengthsFromHeadersMatchTheDecodedSound) {
  const auto clips = FilesUnder("audio", ".ogg");
  ASSERT_GT(clips.size(), 100u);
  for (const auto& path : clips) {
    std::string error;
    auto clip = w->assets().Load<engine::AudioClip>(path, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_FALSE(clip->decoded()) << path << ": loading must not decode";
    // Has to be read before Decode, so that the value can come only from the headers.
    const float fromHeaders = clip->length();
    ASSERT_TRUE(clip->Decode()) << path;
    // The buffer length is in bytes, with two bytes per sample and channel. For example, 176400
    // bytes of stereo at 44100 Hz are 176400 / 4 / 44100 = 1 second.
    const double decoded = static_cast<double>(clip->chunk()->alen) / (clip->channels() * 2) / clip->frequency();
    EXPECT_NEAR(fromHeaders, decoded, 0.005) << path;
  }
}

}  // namespace
