// The audio player: its key index and single instance, one-shots behind the replay guard, the
// narration language, the mixer's volumes, and background tracks with their fades.
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "data/DataTypes.h"
#include "engine/EngineTypes.h"
#include "engine/registry/TypeRegistry.h"
#include "core/audio/AudioHolder.h"
#include "core/audio/TestClips.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/registry/Json.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace {

using quibbo::AudioDataHolder;
using quibbo::AudioHolder;
using quibbo::Language;
using quibbo::SerializedAudioData;

// Drives an audio player in a test world whose sound output is a recorder, so a play can be read
// back with its source, clip and volume. The fixture builds libraries of silent clips with exact
// lengths, wires up a mixer, and only then activates the player's object. The tests call the
// player, step the world by chosen frame times, and compare recorded plays, tracking records,
// mixer decibels or channel volumes. Calls with no step between them happen at the same moment,
// which matters to the replay guard. The closing test builds its own world and takes the player
// from scene data.
SerializedAudioData Entry(const std::string& id, std::vector<std::pair<Language, std::vector<quibbo::AudioClipPtr>>> groups) {
  SerializedAudioData e;
  e.id = id;
  for (auto& [language, clips] : groups) e.audios.list.push_back({"", language, clips});
  return e;
}

class AudioHolderTest : public ::testing::Test {
 protected:
  AudioHolderTest() : backend_(std::make_unique<engine::RecordingAudioBackend>()) {
    // Current() is the recorder that backend_ has just installed, so the cast holds. The pointer
    // does not own it.
    recorder = static_cast<engine::RecordingAudioBackend*>(&engine::AudioBackend::Current());
    auto library = std::make_shared<AudioDataHolder>();
    library->data.list = {
        Entry("pop", {{Language::NONE, {test::SilentClip("pop", 1)}}}),
        Entry("hello", {{Language::ENGLISH, {test::SilentClip("hello_en", 0.5f)}},
                        {Language::PUNJABI, {test::SilentClip("hello_pa", 0.7f)}}}),
        Entry("cheer", {{Language::NONE, {test::SilentClip("cheer_short", 1), test::SilentClip("cheer_long", 2)}}}),
        Entry("silent", {{Language::ENGLISH, {}}}),
        Entry("song", {{Language::NONE, {test::SilentClip("song", 10)}}}),
    };
    auto later = std::make_shared<AudioDataHolder>();
    // A second definition of "pop", 3 s long against the first one's 1 s, so a test can tell by
    // name or length which library won.
    later->data.list = {Entry("pop", {{Language::NONE, {test::SilentClip("pop_again", 3)}}})};

    mixer = std::make_shared<engine::AudioMixer>("test.mixer.json");
    // The index AddGroup returns is the parent of the two groups below. Master itself has no
    // parent, hence -1.
    const int master = mixer->AddGroup("Master", -1, "MasterVolume");
    mixer->AddGroup("Sfx", master, "SfxVolume");
    mixer->AddGroup("Audio", master, "AudioVolume");

    engine::GameObject* g = w.Make("Audio");
    g->SetActive(false);  // fields first, as a scene load sets them, then the creation step
    g->AddComponent<engine::AudioSource>();
    player = g->AddComponent<AudioHolder>();
    player->audioData = {library, later};
    player->mixer = mixer;
    g->SetActive(true);
  }

  // The key's tracking record; a duration of -1 when it is not tracked.
  quibbo::CachedAudioData TrackedOf(const char* key) const {
    // Tracking gives null for a key that is not tracked, so the -1 record lets a test compare
    // durations without checking a pointer first.
    const quibbo::CachedAudioData* t = player->Tracking(key);
    return t ? *t : quibbo::CachedAudioData{-1, -1};
  }

  int PlaysOf(const std::string& clip) const {
    int n = 0;
    for (const auto& r : recorder->Plays()) n += r.clip == clip;
    return n;
  }

  // Members are built in this order and destroyed in reverse: the recorder is in place before the
  // world exists and outlives it and its audio sources.
  engine::ScopedAudioBackend backend_;
  engine::RecordingAudioBackend* recorder = nullptr;
  test::TestWorld w;
  std::shared_ptr<engine::AudioMixer> mixer;
  AudioHolder* player = nullptr;
};

TEST_F(AudioHolderTest, IndexesTheLibrariesFirstDefinitionFirst) {
  EXPECT_EQ(AudioHolder::instance.Get(), player);
  // The libraries hold six entries, but "pop" occurs in both, so five keys remain.
  ASSERT_EQ(player->fastAccess.size(), 5u);
  EXPECT_EQ(player->GetAudioClip("pop", Language::NONE, -1)->name(), "pop");
  EXPECT_EQ(player->GetAudioClip("nothing", Language::NONE, -1), nullptr);
  // GetAudioClip passes NONE on as it is: the entry's fallback answers.
  EXPECT_EQ(player->GetAudioClip("hello", Language::NONE, 0)->name().substr(0, 6), "hello_");
}

TEST_F(AudioHolderTest, ASecondPlayerDestroysItsOwnObject) {
  engine::GameObject* g = w.Make("Audio (menu loaded again)");
  g->AddComponent<AudioHolder>();
  const engine::Ref<engine::GameObject> newcomer(g);
  // The newcomer is gone once a frame has run. The weak reference then reads as empty, where the
  // raw pointer g would dangle.
  w.Step();
  EXPECT_FALSE(newcomer);
  EXPECT_EQ(AudioHolder::instance.Get(), player);
  EXPECT_EQ(player->gameObject().scene(), &w->persistentScene());
}

TEST_F(AudioHolderTest, OneShotsPlayOverTheChannelAndReturnTheClipLength) {
  engine::AudioSource* other = w.Make("Speaker")->AddComponent<engine::AudioSource>();
  EXPECT_FLOAT_EQ(player->PlaySfxOneShotTracked("pop", other, 0.5f, Language::NONE, -1), 1);
  ASSERT_EQ(recorder->Plays().size(), 1u);
  EXPECT_EQ(recorder->Plays()[0].source, "Speaker");
  EXPECT_TRUE(recorder->Plays()[0].oneShot);
  EXPECT_FLOAT_EQ(recorder->Plays()[0].volume, 0.5f);
  // The Self variant takes no channel and plays through the player's own AudioSource, so the
  // recorded source is the object named "Audio".
  EXPECT_FLOAT_EQ(player->PlaySelfSfxOneShotTracked("hello", 1, Language::ENGLISH, -1), 0.5f);
  EXPECT_EQ(recorder->Plays().back().source, "Audio");

  // Each of these requests returns a length of 0 and adds no play, which is why the count below is
  // still two.
  struct Case { const char* name; const char* key; engine::AudioSource* channel; };
  for (const Case& c : {Case{"no channel", "hello", nullptr}, Case{"unknown key", "nope", other},
                        Case{"no recordings", "silent", other}}) {
    EXPECT_EQ(player->PlaySfxOneShotTracked(c.key, c.channel, 1, Language::NONE, -1), 0) << c.name;
  }
  EXPECT_EQ(recorder->Plays().size(), 2u);
  EXPECT_EQ(player->Tracking("silent"), nullptr) << "nothing played, nothing tracked";
}

// A 1 s clip with the default threshold 0.2: refused while a fifth of it has not passed in
// fixed steps, accepted after, and then tracked for its whole length again.
TEST_F(AudioHolderTest, TheReplayGuardCountsFixedSteps) {
  EXPECT_FLOAT_EQ(player->PlaySelfSfxOneShotTracked("pop", 1, Language::NONE, -1), 1);
  w.Step(1, 0.1f);  // five fixed steps
  // Of the 1 s, 0.9 s is left and only 0.1 s has passed, less than the 0.2 s the guard wants, so
  // the call returns 0 and plays nothing.
  EXPECT_EQ(player->PlaySelfSfxOneShotTracked("pop", 1, Language::NONE, -1), 0);
  EXPECT_NEAR(TrackedOf("pop").durationLeft, 0.9f, 1e-5) << "a refused call leaves the tracking";
  w.Step(1, 0.12f);  // 0.22 s in all
  EXPECT_FLOAT_EQ(player->PlaySelfSfxOneShotTracked("pop", 1, Language::NONE, -1), 1);
  EXPECT_EQ(PlaysOf("pop"), 2);
  EXPECT_FLOAT_EQ(TrackedOf("pop").durationLeft, 1) << "restored by the replay";
  w.Step(1, 0.1f);
  EXPECT_EQ(player->PlaySelfSfxOneShotTracked("pop", 1, Language::NONE, -1), 0);
  // The refused call did not restart the tracking, so time still counts from the accepted replay:
  // 0.1 s above plus 0.8 s here.
  w.Step(8, 0.1f);  // 0.9 s after the replay: still tracked
  EXPECT_NE(player->Tracking("pop"), nullptr);
  w.Step(1, 0.14f);  // 1.04 s after it: forgotten
  EXPECT_EQ(player->Tracking("pop"), nullptr);
}

TEST_F(AudioHolderTest, AReplayKeepsTheDurationOfTheClipThatStartedTheTracking) {
  // The cursor starts at 0 and moves on before it picks, so the first request yields clip 1, the 2
  // s one, and the next wraps to clip 0, the 1 s one.
  EXPECT_FLOAT_EQ(player->PlaySelfSfxOneShotTracked("cheer", 1, Language::NONE, -1), 2);  // the second clip first
  // The guard measures against the tracked 2 s: a fifth of that is 0.4 s, and 0.5 s has passed, so
  // the replay is accepted.
  w.Step(5, 0.1f);
  EXPECT_FLOAT_EQ(player->PlaySelfSfxOneShotTracked("cheer", 1, Language::NONE, -1), 1);  // then the first
  // The replay returned 1 for its own shorter clip, yet the record keeps the 2 s it began with and
  // its time left goes back to 2, not to 1.
  EXPECT_FLOAT_EQ(TrackedOf("cheer").duration, 2);
  EXPECT_FLOAT_EQ(TrackedOf("cheer").durationLeft, 2);
}

TEST_F(AudioHolderTest, NoneMeansTheStoredNarrationLanguage) {
  struct Case { const char* name; int stored; bool set; const char* clip; Language language; };
  const Case cases[] = {
      {"no setting", 0, false, "hello_en", Language::ENGLISH},
      {"LANGUAGE 0", 0, true, "hello_en", Language::ENGLISH},
      {"LANGUAGE 1", 1, true, "hello_pa", Language::PUNJABI},
      {"LANGUAGE 2 is no Punjabi", 2, true, "hello_en", Language::ENGLISH},
  };
  for (const Case& c : cases) {
    if (c.set) w->settings().SetInt("LANGUAGE", c.stored);
    else w->settings().DeleteKey("LANGUAGE");
    EXPECT_EQ(AudioHolder::GetLanguage(), c.language) << c.name;
    // Every row plays the same key with no time between, so without emptying the pool the guard
    // would refuse the second row and the last recorded play would still be the first row's clip.
    player->currentPlayedPool.clear();
    player->PlaySelfSfxOneShotTracked("hello", 1, Language::NONE, -1);
    EXPECT_EQ(recorder->Plays().back().clip, c.clip) << c.name;
  }
}

TEST_F(AudioHolderTest, VolumesBecomeDecibelsOnTheMixer) {
  struct Case { float value; float dB; };
  // Values are clamped to 0..1 and then mapped in a straight line to 80 * value - 80 dB: 0.25
  // gives -60, while 1.5 counts as 1 and gives 0.
  const Case cases[] = {{1, 0}, {0, -80}, {0.5f, -40}, {0.25f, -60}, {1.5f, 0}, {-0.5f, -80}};
  struct Setter { const char* parameter; void (*set)(AudioHolder&, float); };
  const Setter setters[] = {{"MasterVolume", [](AudioHolder& a, float v) { a.SetMasterVolume(v); }},
                            {"SfxVolume", [](AudioHolder& a, float v) { a.SfxVolume(v); }},
                            {"AudioVolume", [](AudioHolder& a, float v) { a.AudioVolume(v); }}};
  for (const Setter& s : setters) {
    for (const Case& c : cases) {
      s.set(*player, c.value);
      // No expected result is 99, so a value that was never written cannot pass for a right one.
      float dB = 99;
      ASSERT_TRUE(mixer->GetFloat(s.parameter, dB));
      EXPECT_FLOAT_EQ(dB, c.dB) << s.parameter << " at " << c.value;
    }
  }
  player->mixer = nullptr;
  player->SetMasterVolume(0.5f);  // no mixer: nothing to set, nothing breaks
}

// The ease of every fade: 3t² − 2t³.
float Ease(float t) { return t * t * (3 - 2 * t); }

// A 10 s track that does not repeat, faded in over 0.6 s: full from 0.6 s, fading from 9.4 s
// over the same 0.6 s, gone at 10 s. Frames of 0.1 s.
TEST_F(AudioHolderTest, ANonRepeatingTrackFadesOutWithItsEnd) {
  player->outputGroup = {mixer, "Audio"};
  const auto bg = player->PlayBGAudio("song", false, 0.8f, 0.6f, Language::NONE, -1);
  ASSERT_TRUE(bg);
  ASSERT_TRUE(bg->source && bg->volumeTween && bg->playbackRoutine);
  EXPECT_EQ(bg->source->outputAudioMixerGroup, player->outputGroup);
  EXPECT_FALSE(bg->source->loop);
  EXPECT_EQ(bg->source->volume, 0) << "silent from the start";
  ASSERT_EQ(recorder->Plays().size(), 1u);
  EXPECT_EQ(recorder->Plays()[0].clip, "song");
  EXPECT_FALSE(recorder->Plays()[0].oneShot);

  struct Moment { int frame; float volume; bool listed; };
  // Ease(0.5) is 0.5, so frame 3, halfway into the fade-in, and frame 97, halfway into the
  // fade-out, both expect 0.4. At frame 99, 0.5 s of the 0.6 s are gone and about 0.06 is left.
  // The -1 at frame 100 is not read, as the track is no longer listed.
  const Moment moments[] = {
      {3, 0.8f * Ease(0.5f), true},  {6, 0.8f, true},  {93, 0.8f, true},
      {94, 0.8f, true},  // the fade-out has just begun: back at full volume
      {97, 0.8f * (1 - Ease(0.5f)), true}, {99, 0.8f * (1 - Ease(5.f / 6)), true}, {100, -1, false},
  };
  int frame = 0;
  // A weak reference of the test's own, to see after the loop that the channel was destroyed
  // although bg still holds the track record.
  const engine::Ref<engine::AudioSource> channel = bg->source;
  for (const Moment& m : moments) {
    // Moments are absolute frame numbers, so only the difference from the last one is stepped.
    w.Step(m.frame - frame, 0.1f);
    frame = m.frame;
    EXPECT_EQ(player->IsBGAudioPlaying("song"), m.listed) << "frame " << m.frame;
    if (!m.listed) continue;
    EXPECT_NEAR(channel->volume, m.volume, 1e-4) << "frame " << m.frame;
    const bool fading = m.frame >= 94;
    EXPECT_EQ(bg->volumeTween->playbackDirection,
              fading ? quibbo::PlaybackDirection::BACKWARD : quibbo::PlaybackDirection::FORWARD)
        << "frame " << m.frame;
  }
  EXPECT_TRUE(player->currentlyPlayingBG.empty());
  EXPECT_FALSE(channel) << "the channel and its tween are destroyed with the track";
  EXPECT_FALSE(bg->volumeTween);
  player->StopBGAudio(bg, 1);  // already removed: nothing
}

TEST_F(AudioHolderTest, StoppingARepeatingTrackMidFadeInRestartsFromFullVolume) {
  const auto bg = player->PlayBGAudio("song", true, 1, 1, Language::NONE, -1);
  ASSERT_TRUE(bg);
  EXPECT_TRUE(bg->source->loop);
  EXPECT_FALSE(bg->playbackRoutine) << "a repeating track has no end of its own";
  w.Step(3, 0.1f);
  EXPECT_NEAR(bg->source->volume, Ease(0.3f), 1e-4);
  // The fade-in has reached about 0.22 here. The stop does not fade from there: the volume jumps
  // to 1 first and then falls over the given 0.5 s.
  player->StopBGAudio("song", 0.5f);
  EXPECT_FLOAT_EQ(bg->source->volume, 1);
  w.Step(2, 0.1f);
  // 0.2 s of the 0.5 s fade is t = 0.4, where the ease is 0.352, so about 0.648 is left.
  EXPECT_NEAR(bg->source->volume, 1 - Ease(0.4f), 1e-4);
  w.Step(2, 0.1f);
  EXPECT_TRUE(player->IsBGAudioPlaying("song")) << "listed while it fades";
  w.Step(1, 0.1f);
  EXPECT_FALSE(player->IsBGAudioPlaying("song"));
}

TEST_F(AudioHolderTest, TracksOfOneKeyAreStoppedFirstStartedFirst) {
  EXPECT_EQ(player->PlayBGAudio("nothing", true, 1, 0.5f, Language::NONE, -1), nullptr);
  const auto first = player->PlayBGAudio("song", true, 1, 0.2f, Language::NONE, -1);
  // Background tracks do not go through the replay guard: the same key at the same moment gives a
  // second track with a channel of its own.
  const auto second = player->PlayBGAudio("song", true, 1, 0.2f, Language::NONE, -1);
  ASSERT_TRUE(first && second);
  ASSERT_NE(first->source.Get(), second->source.Get());
  // Stopping by key takes the earliest listed track with that key. The unknown key and the null
  // track below must leave the second one playing.
  player->StopBGAudio("song", 0.2f);
  player->StopBGAudio("no such track", 0.2f);
  player->StopBGAudio(std::shared_ptr<quibbo::BGAudio>(), 0.2f);
  w.Step(3, 0.1f);
  ASSERT_EQ(player->currentlyPlayingBG.size(), 1u);
  EXPECT_EQ(player->currentlyPlayingBG[0], second);
  EXPECT_TRUE(player->IsBGAudioPlaying("song"));
}

// Scene data names the libraries by path; the data layer's loaders read them on the way in.
TEST(AudioHolderScene, ThePlayerComesUpFromSceneDataWithTheRepositoryLibraries) {
  engine::ScopedAudioBackend backend(std::make_unique<engine::RecordingAudioBackend>());
  test::TestWorld w;
  // The types must be registered before Build, which looks up the component names in the scene
  // data. The data types also bring the loaders for the library paths.
  engine::RegisterEngineTypes(w.world);
  quibbo::RegisterCoreTypes(w->types());
  quibbo::RegisterDataTypes(w->assets());
  std::string why;
  const engine::Json scene = engine::ParseJson(R"({ "objects": [ { "name": "Audio", "components": [
      { "type": "AudioSource" },
      { "type": "AudioHolder", "audioData": ["data/audio/voice.json", "data/audio/sfx.json", "data/audio/music.json"] } ] } ] })",
                                               why);
  std::vector<engine::GameObject*> roots;
  std::vector<std::string> errors;
  ASSERT_TRUE(engine::SceneLoader::Build(w.world, scene, "scenes/Test.json", roots, errors)) << errors.front();
  for (engine::GameObject* r : roots) w->MoveToScene(*r, w->activeScene());  // as a scene load does
  ASSERT_TRUE(AudioHolder::instance);
  // Looser bounds than in the fixture tests, because the repository's libraries can grow without
  // breaking this test.
  EXPECT_GT(AudioHolder::instance->fastAccess.size(), 100u);
  EXPECT_GT(AudioHolder::instance->PlaySelfSfxOneShotTracked("button_click", 1, Language::NONE, -1), 0);
  const auto bg = AudioHolder::instance->PlayBGAudio("bg_main_menu", true, 1, 0.6f, Language::NONE, -1);
  EXPECT_TRUE(bg && bg->source->loop);
}

}  // namespace
