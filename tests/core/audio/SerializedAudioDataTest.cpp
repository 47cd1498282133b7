// Which recording a library entry yields: language groups, the shared sequential cursor, random
// picks, the fallback to any language, indices asked for, and decoding ahead of play.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "core/audio/TestClips.h"
#include "core/audio/SerializedAudioData.h"
#include "support/TestWorld.h"

namespace {

using quibbo::Language;
using quibbo::SerializedAudioData;

constexpr Language EN = Language::ENGLISH, PA = Language::PUNJABI, NONE = Language::NONE;

class GetClip : public ::testing::Test {
 protected:
  // A group of clips named `<prefix>0`, `<prefix>1`, ...
  quibbo::SeriazliedAudioLanguagePair Group(Language language, const std::string& prefix, int count) {
    quibbo::SeriazliedAudioLanguagePair g;
    g.language = language;
    for (int i = 0; i < count; ++i) g.clips.push_back(test::SilentClip(prefix + std::to_string(i), 0.1f));
    return g;
  }
  static std::string Name(const quibbo::AudioClipPtr& c) { return c ? c->name() : "none"; }

  struct Ask { Language language; int clipIndex; const char* clip; int lastIndexAfter; };
  void ExpectSequence(SerializedAudioData& entry, std::initializer_list<Ask> asks) {
    int n = 0;
    for (const Ask& a : asks) {
      EXPECT_EQ(Name(entry.GetClip(a.language, a.clipIndex)), a.clip) << "request " << n;
      EXPECT_EQ(entry.lastIndex, a.lastIndexAfter) << "request " << n;
      ++n;
    }
  }

  test::TestWorld w;
};

TEST_F(GetClip, TheSequentialCursorIsSharedByAllLanguages) {
  SerializedAudioData entry;
  entry.audios.list = {Group(EN, "e", 3), Group(PA, "p", 1)};
  ExpectSequence(entry, {{EN, -1, "e1", 1}, {EN, -1, "e2", 2}, {EN, -1, "e0", 0}, {PA, -1, "p0", 0}, {EN, -1, "e1", 1},
                         // a longer group moved the cursor past the shorter one's end: it wraps
                         {EN, -1, "e2", 2}, {PA, -1, "p0", 0}});
}

TEST_F(GetClip, ALanguageWithoutRecordingsFallsBackToAnyGroupWithClips) {
  SerializedAudioData effect;
  effect.audios.list = {Group(NONE, "s", 2)};
  ExpectSequence(effect, {{PA, -1, "s1", 1}, {PA, -1, "s0", 0}, {PA, -1, "s1", 1}, {EN, -1, "s0", 0}});

  SerializedAudioData punjabiOnly;
  punjabiOnly.audios.list = {Group(EN, "e", 0), Group(PA, "p", 1)};
  ExpectSequence(punjabiOnly, {{EN, -1, "p0", 0}});

  // NONE is compared as it is: it does not mean "the current language" here.
  SerializedAudioData englishOnly;
  englishOnly.audios.list = {Group(EN, "e", 2)};
  ExpectSequence(englishOnly, {{NONE, -1, "e1", 1}});
}

TEST_F(GetClip, AnIndexAskedForIsReturnedAndLeavesTheCursor) {
  SerializedAudioData tones;
  tones.audios.list = {Group(EN, "t", 6)};
  tones.lastIndex = 4;
  ExpectSequence(tones, {{EN, 2, "t2", 4}, {EN, 5, "t5", 4}, {PA, 0, "t0", 4},
                         // beyond the group: none, never a read past the end
                         {EN, 6, "none", 4}, {EN, -2, "none", 4}});
}

TEST_F(GetClip, EntriesWithoutRecordingsYieldNone) {
  SerializedAudioData empty;
  ExpectSequence(empty, {{EN, -1, "none", 0}});
  SerializedAudioData hollow;
  hollow.audios.list = {Group(EN, "e", 0), Group(NONE, "s", 0)};
  ExpectSequence(hollow, {{EN, -1, "none", 0}, {NONE, 0, "none", 0}});
}

TEST_F(GetClip, RandomPicksDrawFromTheEngineAndASingleClipDrawsNothing) {
  SerializedAudioData one;
  one.playInSequence = false;
  one.audios.list = {Group(EN, "c", 1)};
  const auto before = w->random().draws();
  EXPECT_EQ(Name(one.GetClip(EN, -1)), "c0");
  EXPECT_EQ(w->random().draws(), before);

  SerializedAudioData cheer;
  cheer.playInSequence = false;
  cheer.audios.list = {Group(EN, "c", 3)};
  std::set<std::string> heard;
  for (int i = 0; i < 60; ++i) heard.insert(Name(cheer.GetClip(EN, -1)));
  EXPECT_EQ(heard, (std::set<std::string>{"c0", "c1", "c2"}));
  EXPECT_EQ(cheer.lastIndex, 0);
  EXPECT_GT(w->random().draws(), before);

  // The fallback group is drawn among the groups that have clips, whatever their language.
  SerializedAudioData mixed;
  mixed.audios.list = {Group(EN, "e", 0), Group(NONE, "n", 1), Group(PA, "p", 1)};
  std::map<std::string, int> picks;
  for (int i = 0; i < 60; ++i) ++picks[Name(mixed.GetClip(EN, 0))];
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_GT(picks["n0"], 0);
  EXPECT_GT(picks["p0"], 0);
}

// DecodeClips decodes what GetClip may pick for the language, and nothing else.
TEST(DecodeClips, DecodesTheGroupOfTheLanguageOrEveryGroupWithout) {
  test::TestWorld w;
  engine::MixerDevice::Open();  // as the clip loader does
  const std::filesystem::path voice = std::filesystem::path(QUIBBO_CONTENT_DIR) / "audio/voice";
  // Clips that decode on first use, as loaded ones do.
  auto lazy = [&](const char* file) {
    const std::string full = (voice / file).string();
    return std::make_shared<engine::AudioClip>(file, file, full, engine::ProbeAudioLength(full));
  };
  struct Row {
    Language asked;
    bool english, punjabi;
  };
  for (const Row& row : {Row{EN, true, false}, Row{PA, false, true}, Row{NONE, true, true}}) {
    SerializedAudioData entry;
    entry.audios.list = {{"", EN, {lazy("en/mm_intro_0.ogg"), lazy("en/mm_intro_1.ogg")}}, {"", PA, {lazy("pa/mm_intro_0.ogg")}}};
    entry.DecodeClips(row.asked);
    const auto& en = entry.audios.list[0].clips;
    EXPECT_EQ(en[0]->decoded(), row.english) << static_cast<int>(row.asked);
    EXPECT_EQ(en[1]->decoded(), row.english) << static_cast<int>(row.asked);
    EXPECT_EQ(entry.audios.list[1].clips[0]->decoded(), row.punjabi) << static_cast<int>(row.asked);
    EXPECT_EQ(entry.lastIndex, 0);  // the cursor is the plays' alone
  }
}

}  // namespace
