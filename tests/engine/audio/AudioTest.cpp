// Audio: channel groups of a source, clip lengths, mixer decibels, broken files, the SDL device,
// clips decoded ahead in the background.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <unistd.h>

#include "engine/EngineTypes.h"
#include "engine/assets/ArtWarmUp.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/base/WorkerPool.h"
#include "engine/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::AudioClip;
using engine::AudioRecord;
using engine::AudioSource;

// tone_half.ogg: 0.5 s of a 440 Hz tone, 22050 Hz mono (oggenc -q 0 of a generated WAV).
const fs::path kFixtures = fs::path(QUIBBO_TESTS_DIR) / "engine/audio/data";

void WriteWav(const fs::path& file, int rate, int channels, int frames) {
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t bytes = static_cast<std::uint32_t>(frames * channels * 2);
  out.write("RIFF", 4); u32(36 + bytes); out.write("WAVEfmt ", 8); u32(16); u16(1);
  u16(static_cast<std::uint16_t>(channels)); u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate * channels * 2)); u16(static_cast<std::uint16_t>(channels * 2)); u16(16);
  out.write("data", 4); u32(bytes);
  for (std::uint32_t i = 0; i < bytes / 2; ++i) u16(static_cast<std::uint16_t>((i * 37) & 0x3fff));
}

using test::WriteFile;

// A content folder of its own: a few clips, a mixer, and broken files.
struct AudioContent {
  fs::path root = fs::temp_directory_path() / ("quibbo_audio_" + std::to_string(::getpid()));
  AudioContent() {
    fs::create_directories(root / "audio");
    WriteWav(root / "audio/loop.wav", 22050, 1, 33075);   // 1.5 s
    WriteWav(root / "audio/blip.wav", 44100, 2, 11025);   // 0.25 s
    WriteWav(root / "audio/long.wav", 11025, 1, 22050);   // 2 s
    fs::copy_file(kFixtures / "tone_half.ogg", root / "audio/tone_half.ogg", fs::copy_options::overwrite_existing);
    WriteFile(root / "audio/broken.ogg", "not a sound at all");
    WriteFile(root / "audio/Game.mixer.json", R"({ "groups": [
      { "name": "Master", "parameter": "MasterVolume",
        "children": [ { "name": "Sfx", "parameter": "SfxVolume" },
                      { "name": "Audio", "parameter": "AudioVolume", "children": [ { "name": "Music" } ] } ] } ] })");
    WriteFile(root / "audio/NoName.mixer.json", R"({ "groups": [ { "name": "Master", "children": [ { "parameter": "X" } ] } ] })");
    WriteFile(root / "audio/Syntax.mixer.json", R"({ "groups": [ )");
  }
  ~AudioContent() { fs::remove_all(root); }
};

class Audio : public ::testing::Test {
 protected:
  Audio() : backend_(std::make_unique<engine::RecordingAudioBackend>()), w(1234, content.root) {
    recorder = static_cast<engine::RecordingAudioBackend*>(&engine::AudioBackend::Current());
    engine::RegisterEngineTypes(w.world);
  }
  std::shared_ptr<AudioClip> Clip(const std::string& path) {
    std::string error;
    auto c = w->assets().Load<AudioClip>(path, &error);
    EXPECT_TRUE(c) << error;
    return c;
  }
  AudioSource* Source(const std::string& name) { return w.Make(name)->AddComponent<AudioSource>(); }

  AudioContent content;
  engine::ScopedAudioBackend backend_;
  test::TestWorld w;
  engine::RecordingAudioBackend* recorder = nullptr;
};

TEST_F(Audio, ClipLengthsComeFromTheDecodedData) {
  struct Case { const char* path; float seconds; };
  for (const Case& c : {Case{"audio/loop.wav", 1.5f}, Case{"audio/blip.wav", 0.25f}, Case{"audio/long.wav", 2.f},
                        Case{"audio/tone_half.ogg", 0.5f}}) {
    auto clip = Clip(c.path);
    ASSERT_TRUE(clip) << c.path;
    EXPECT_NEAR(clip->length(), c.seconds, 0.002f) << c.path;
    EXPECT_EQ(clip->frequency(), 44100) << c.path;
    EXPECT_EQ(clip->channels(), 2) << c.path;
  }
  EXPECT_EQ(Clip("audio/tone_half.ogg")->name(), "tone_half");
}

TEST_F(Audio, AOneShotOverALoopTakesAnotherChannelOfTheGroupAndStopEndsBoth) {
  AudioSource* music = Source("music");
  music->clip = Clip("audio/loop.wav");
  music->loop = true;
  music->Play();
  music->PlayOneShot(Clip("audio/blip.wav"), 0.5f);
  music->PlayOneShot(Clip("audio/blip.wav"));

  auto plays = recorder->Plays();
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_TRUE(plays[0].loop);
  EXPECT_FALSE(plays[0].oneShot);
  EXPECT_TRUE(plays[1].oneShot);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
  EXPECT_EQ(plays[0].group, plays[1].group);
  EXPECT_EQ(plays[0].group, plays[2].group);
  EXPECT_NE(plays[0].channel, plays[1].channel);
  EXPECT_NE(plays[1].channel, plays[2].channel);

  // Another source never shares a channel with this one.
  AudioSource* sfx = Source("sfx");
  sfx->PlayOneShot(Clip("audio/blip.wav"));
  EXPECT_NE(recorder->Plays().back().group, plays[0].group);

  // The one-shots end on their own; the loop goes on; a later one-shot reuses a channel.
  w.Step(4);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(recorder->Stops().size(), 0u);
  music->PlayOneShot(Clip("audio/blip.wav"));
  EXPECT_EQ(recorder->Plays().back().channel, plays[1].channel);

  music->Stop();
  auto stops = recorder->Stops();
  ASSERT_EQ(stops.size(), 2u);  // the loop and the one-shot still sounding
  EXPECT_EQ(stops[0].clip, "loop");
  EXPECT_EQ(stops[1].clip, "blip");
  EXPECT_FALSE(music->isPlaying());
  EXPECT_FALSE(sfx->isPlaying());  // its 0.25 s were over long ago
}

TEST_F(Audio, PlayRestartsTheMainClipOnlyAndTheGroupGrowsPastThePool) {
  AudioSource* s = Source("voice");
  s->clip = Clip("audio/long.wav");
  for (int i = 0; i < 12; ++i) s->PlayOneShot(Clip("audio/long.wav"));
  s->Play();
  w.Step(5);
  EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
  s->Play();  // restarts: one stop (the old main clip), the twelve one-shots play on
  EXPECT_EQ(recorder->Stops().size(), 1u);
  EXPECT_FLOAT_EQ(s->time(), 0.f);
  EXPECT_GE(recorder->channelCount(), 13);
  w.Step(25);  // 2.5 s: all of them ended
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, DisablingOrDestroyingASourceStopsIt) {
  AudioSource* a = Source("a");
  a->clip = Clip("audio/loop.wav");
  a->loop = true;
  a->Play();
  a->gameObject().SetActive(false);
  EXPECT_EQ(recorder->Stops().size(), 1u);
  a->Play();  // an inactive source does not play
  EXPECT_EQ(recorder->Plays().size(), 1u);

  AudioSource* b = Source("b");
  b->clip = Clip("audio/loop.wav");
  b->playOnAwake = true;
  b->loop = true;
  b->SetEnabled(false);
  b->SetEnabled(true);
  ASSERT_EQ(recorder->Plays().size(), 2u);
  const int channel = recorder->Plays().back().channel;
  w->Destroy(b);
  w.Step();
  EXPECT_EQ(recorder->Stops().size(), 2u);
  EXPECT_EQ(recorder->GroupOf(channel), -1);  // its channels went back to the pool
}

TEST_F(Audio, MixerDecibelsScaleTheirGroupsDownTheChain) {
  struct Case { float dB; float gain; };
  for (const Case& c : {Case{0, 1}, Case{-6, 0.50119f}, Case{-20, 0.1f}, Case{-80, 0}, Case{-120, 0}, Case{6, 1.99526f}})
    EXPECT_NEAR(engine::DecibelsToGain(c.dB), c.gain, 1e-4f) << c.dB;

  std::string error;
  auto mixer = w->assets().Load<engine::AudioMixer>("audio/Game.mixer.json", &error);
  ASSERT_TRUE(mixer) << error;
  EXPECT_TRUE(mixer->SetFloat("MasterVolume", -6));
  EXPECT_TRUE(mixer->SetFloat("AudioVolume", -6));
  EXPECT_FALSE(mixer->SetFloat("NoSuchVolume", -6));
  float dB = 1;
  EXPECT_TRUE(mixer->GetFloat("AudioVolume", dB));
  EXPECT_FLOAT_EQ(dB, -6);
  EXPECT_NEAR(mixer->Gain(mixer->FindGroup("Master/Audio/Music")), 0.25119f, 1e-4f);
  EXPECT_NEAR(mixer->Gain(mixer->FindGroup("Sfx")), 0.50119f, 1e-4f);

  // A source routed to Music plays at its volume times the chain, and hears later changes.
  AudioSource* s = Source("bg");
  s->clip = Clip("audio/loop.wav");
  s->loop = true;
  s->volume = 0.8f;
  s->outputAudioMixerGroup = {mixer, "Music"};
  s->Play();
  const int ch = recorder->Plays().back().channel;
  EXPECT_NEAR(recorder->Plays().back().volume, 0.8f * 0.25119f, 1e-4f);
  mixer->SetFloat("MasterVolume", -80);
  w.Step();
  EXPECT_FLOAT_EQ(recorder->channel(ch)->volume, 0.f);
  mixer->SetFloat("MasterVolume", 0);
  s->volume = 0.4f;
  w.Step();
  EXPECT_NEAR(recorder->channel(ch)->volume, 0.4f * 0.50119f, 1e-4f);
}

TEST_F(Audio, ABrokenClipOrMixerNamesItsFile) {
  struct Case { const char* path; bool mixer; const char* says; };
  for (const Case& c : {Case{"audio/broken.ogg", false, "decode"}, Case{"audio/missing.ogg", false, "no such file"},
                        Case{"audio/NoName.mixer.json", true, "groups[0].children[0]: a group needs a \"name\""},
                        Case{"audio/Syntax.mixer.json", true, "line"}}) {
    std::string error;
    const bool loaded = c.mixer ? w->assets().Load<engine::AudioMixer>(c.path, &error) != nullptr
                                : w->assets().Load<AudioClip>(c.path, &error) != nullptr;
    EXPECT_FALSE(loaded) << c.path;
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST_F(Audio, ASourceComesFromSceneDataWithItsMixerGroup) {
  WriteFile(content.root / "scenes/AudioScene.json", R"({ "objects": [ { "name": "Player", "components": [
      { "type": "AudioSource", "clip": "audio/loop.wav", "loop": true, "volume": 0.5, "playOnAwake": true,
        "outputAudioMixerGroup": { "mixer": "audio/Game.mixer.json", "group": "Sfx" } } ] } ] })");
  w->scenes().SetBuildList({"AudioScene"});
  std::vector<std::string> errors;
  ASSERT_TRUE(w->scenes().LoadSceneNow("AudioScene", &errors)) << (errors.empty() ? "" : errors[0]);
  auto plays = recorder->Plays();
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].source, "Player");
  EXPECT_EQ(plays[0].clip, "loop");
  EXPECT_TRUE(plays[0].loop);
}

// The real device on SDL's dummy driver (as in every test run): opens, plays, stops.
TEST(SdlAudio, PlaysAndStopsOnTheDummyDriver) {
  std::string error;
  auto sdl = engine::SdlAudioBackend::Open(&error);
  ASSERT_TRUE(sdl) << error;
  engine::ScopedAudioBackend installed(std::move(sdl));
  AudioContent content;
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(w.world);
  auto* s = w.Make("s")->AddComponent<AudioSource>();
  s->clip = w->assets().Load<AudioClip>("audio/loop.wav");
  s->loop = true;
  s->Play();
  s->PlayOneShot(w->assets().Load<AudioClip>("audio/blip.wav"));
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
}

// Root mean square of a decoded chunk's 16-bit samples.
double Loudness(const Mix_Chunk& chunk) {
  const auto* samples = reinterpret_cast<const std::int16_t*>(chunk.abuf);
  const std::size_t n = chunk.alen / 2;
  double sum = 0;
  for (std::size_t i = 0; i < n; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return n ? std::sqrt(sum / static_cast<double>(n)) : 0;
}

// What a worker decodes (around SDL_mixer) is the sound SDL_mixer decodes on the spot: as long,
// in the mixer's format, as loud; Prepare waits for a drawn frame, and a play that comes first
// still sounds.
TEST(AudioDecodedAhead, SoundsAsTheClipDecodedOnTheSpot) {
  ASSERT_TRUE(engine::MixerDevice::Open());
  AudioContent content;
  struct Case { const char* file; float seconds; };
  for (const Case& c : {Case{"audio/tone_half.ogg", 0.5f}, Case{"audio/loop.wav", 1.5f}, Case{"audio/blip.wav", 0.25f}}) {
    SCOPED_TRACE(c.file);
    const std::string file = (content.root / c.file).string();
    auto onTheSpot = std::make_shared<AudioClip>("spot", c.file, file, c.seconds);
    auto ahead = std::make_shared<AudioClip>("ahead", c.file, file, c.seconds);
    ahead->Prepare();
    EXPECT_FALSE(ahead->decoded()) << "nothing before a frame is drawn";
    engine::ArtWarmUp::Shared().FrameDrawn();
    engine::ArtWarmUp::Shared().Run(std::chrono::hours(1));  // whatever else is queued, all of it
    engine::WorkerPool::Shared().WaitIdle();
    EXPECT_TRUE(ahead->decoded());
    const std::size_t queued = engine::ArtWarmUp::Shared().queued();
    ahead->Prepare();  // decoded already: nothing is queued again
    EXPECT_EQ(engine::ArtWarmUp::Shared().queued(), queued);

    const Mix_Chunk* spot = onTheSpot->chunk();
    const Mix_Chunk* worker = ahead->chunk();
    ASSERT_TRUE(spot && worker);
    // Resampled by two converters of SDL's: the lengths agree to a few sample frames.
    EXPECT_NEAR(static_cast<double>(worker->alen), static_cast<double>(spot->alen), 64.0 * 4);
    EXPECT_EQ(worker->alen % 4, 0u) << "whole stereo 16-bit frames";
    EXPECT_NEAR(Loudness(*worker), Loudness(*spot), Loudness(*spot) * 0.05 + 1);

    auto early = std::make_shared<AudioClip>("early", c.file, file, c.seconds);
    early->Begin();
    const Mix_Chunk* now = early->chunk();  // on its way or done: either way it sounds
    ASSERT_TRUE(now);
    EXPECT_NEAR(static_cast<double>(now->alen), static_cast<double>(spot->alen), 64.0 * 4);
  }
  engine::WorkerPool::Shared().WaitIdle();
}

}  // namespace
