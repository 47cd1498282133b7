// The repository's audio libraries: they load, define each key once, and every key the game asks
// for yields, in each language it is asked in, the recordings the game indexes — without falling
// back to another language. The table of keys is the audio pipeline's own
// (tools/audio/required_keys.json).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/audio/AudioDataHolder.h"
#include "data/DataWorld.h"
#include "engine/registry/Json.h"

namespace {

using quibbo::AudioDataHolder;
using quibbo::Language;
using quibbo::SerializedAudioData;

const char* const kLibraries[] = {"data/audio/voice.json", "data/audio/sfx.json", "data/audio/music.json"};

// One load for the suite: reading the libraries decodes every clip.
class AudioContent : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    d = new test::DataWorld;
    for (const char* path : kLibraries) {
      std::string error;
      auto library = d->assets().Load<AudioDataHolder>(path, &error);
      if (!library) errors += error + "\n";
      else libraries.push_back(library);
    }
  }
  static void TearDownTestSuite() {
    libraries.clear();
    delete d;
    d = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(errors.empty()) << errors; }

  static inline test::DataWorld* d = nullptr;
  static inline std::vector<std::shared_ptr<AudioDataHolder>> libraries;
  static inline std::string errors;
};

TEST_F(AudioContent, EveryKeyIsDefinedOnce) {
  std::map<std::string, int> seen;
  for (const auto& library : libraries)
    for (const SerializedAudioData& entry : library->data.list) ++seen[entry.id];
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id;
}

TEST_F(AudioContent, EveryKeyTheGameAsksForResolvesWithTheIndicesItPlays) {
  std::string why;
  const engine::Json table = engine::ReadJsonFile(std::filesystem::path(QUIBBO_CONTENT_DIR) / "../tools/audio/required_keys.json", why);
  ASSERT_FALSE(table.is_discarded()) << why;
  std::map<std::string, SerializedAudioData*> index;
  for (const auto& library : libraries)
    for (SerializedAudioData& entry : library->data.list) index.emplace(entry.id, &entry);

  ASSERT_FALSE(table.at("keys").empty());
  for (const engine::Json& key : table.at("keys")) {
    const std::string id = key.at("id").get<std::string>();
    auto it = index.find(id);
    if (it == index.end()) {
      ADD_FAILURE() << id << ": not in any library";
      continue;
    }
    SerializedAudioData& entry = *it->second;
    for (const auto& [name, count] : key.at("clips").items()) {
      const Language language = name == "ENGLISH" ? Language::ENGLISH : name == "PUNJABI" ? Language::PUNJABI : Language::NONE;
      const quibbo::SeriazliedAudioLanguagePair* group = nullptr;
      for (const auto& g : entry.audios.list)
        if (g.language == language && !g.clips.empty()) { group = &g; break; }
      if (!group) {
        ADD_FAILURE() << id << ": no " << name << " recordings";
        continue;
      }
      for (int i = 0; i < count.get<int>(); ++i) {
        const auto clip = entry.GetClip(language, i);
        EXPECT_TRUE(clip && clip == group->clips.at(static_cast<std::size_t>(i)) && clip->length() > 0)
            << id << " " << name << " recording " << i;
      }
    }
  }
}

}  // namespace
