// The sound cache: a long clip is decoded once and read back after, and no damaged entry is
// ever played.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundCache.h"
#include "engine/base/FileBytes.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Binary mode, here and in WriteAll, keeps a round trip byte for byte, which the damage cases need
// because they edit entries at fixed offsets.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Samples of a pattern no decoder would make, as a chunk the caller frees with Mix_FreeChunk.
Mix_Chunk* Pattern(Uint32 bytes, Uint8 seed) {
  // The buffer comes from SDL_malloc because Mix_FreeChunk hands it to SDL_free. Mix_QuickLoad_RAW
  // only borrows the samples and leaves allocated at 0, so setting it to 1 below passes them to
  // the chunk; without that they would leak.
  auto* samples = static_cast<Uint8*>(SDL_malloc(bytes));
  for (Uint32 i = 0; i < bytes; ++i) samples[i] = static_cast<Uint8>(i * 31 + seed);
  Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, bytes);
  chunk->allocated = 1;
  return chunk;
}

// The lengths are compared first, so memcmp never reads past the shorter buffer.
bool SameSamples(const Mix_Chunk& a, const Mix_Chunk& b) { return a.alen == b.alen && std::memcmp(a.abuf, b.abuf, a.alen) == 0; }

// The music of a game: long enough to be kept. The first decode stores what it decoded; a clip
// made later plays what the entry holds (a planted pattern shows it was read, not decoded).
TEST(SoundCache, ALongClipIsDecodedOnceAndReadBackAfter) {
  ASSERT_TRUE(engine::MixerDevice::Open());
  const engine::SoundCache& cache = engine::SoundCache::Shared();
  ASSERT_FALSE(cache.folder().empty()) << "the tests run with QUIBBO_CACHE set";
  const fs::path file = fs::path(QUIBBO_CONTENT_DIR) / "audio/music/bg_coloring.ogg";
  std::vector<char> bytes;
  ASSERT_TRUE(engine::ReadFileBytes(file, bytes));
  // A view into bytes, which must stay alive and unchanged as long as source is used to find the
  // entry.
  const std::string_view source(bytes.data(), bytes.size());
  const float seconds = engine::ProbeAudioLength(file.string());
  ASSERT_GE(seconds, engine::SoundCache::kKeptSeconds);
  std::error_code ec;
  // An entry left by an earlier run would let the first clip skip decoding. The error_code
  // overload keeps a missing entry from throwing.
  fs::remove(cache.EntryPath(source), ec);

  engine::AudioClip first("bg_coloring", "audio/music/bg_coloring.ogg", file.string(), seconds);
  ASSERT_TRUE(first.chunk());
  Mix_Chunk* kept = cache.Read(source);
  ASSERT_TRUE(kept) << "no entry at " << cache.EntryPath(source);
  EXPECT_TRUE(SameSamples(*kept, *first.chunk()));
  // A stereo frame of 16-bit samples takes 2 * 2 = 4 bytes, so alen / 4 counts frames.
  EXPECT_EQ(static_cast<int>(kept->alen / 4), first.samples()) << "stereo, 16 bit";

  // As long as the real sound, so only the sample values tell the planted entry from a fresh
  // decode.
  Mix_Chunk* planted = Pattern(kept->alen, 7);
  cache.Write(source, *planted);
  engine::AudioClip later("bg_coloring", "audio/music/bg_coloring.ogg", file.string(), seconds);
  ASSERT_TRUE(later.chunk());
  EXPECT_TRUE(SameSamples(*later.chunk(), *planted));
  Mix_FreeChunk(planted);
  Mix_FreeChunk(kept);
  fs::remove(cache.EntryPath(source), ec);  // the real samples again on the next run
}

// One way to spoil an entry: apply edits the bytes of a valid entry in place, and other holds a
// second valid entry's bytes. The text in what serves as both failure message and test name.
struct Damage {
  std::string what;
  std::function<void(std::string& entry, const std::string& other)> apply;
};

class SoundCacheDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(SoundCacheDamage, IsNeverPlayed) {
  ASSERT_TRUE(engine::MixerDevice::Open());
  test::TempFolder folder("sounds_damage");
  const engine::SoundCache cache(folder.root);
  Mix_Chunk* samples = Pattern(4000, 1);
  cache.Write("an ogg", *samples);
  // The same samples under another source: swapping the entries leaves length and samples right,
  // so only something tied to the source can give the swap away.
  cache.Write("another ogg", *samples);
  const fs::path entry = cache.EntryPath("an ogg");
  std::string bytes = ReadAll(entry);
  // 56 bytes precede the samples, 4056 in all; the offsets in the damage list count on this
  // layout.
  ASSERT_EQ(bytes.size(), 56u + 4000u);
  // The intact entry must load first, or the null expected after the damage would prove nothing.
  Mix_Chunk* sound = cache.Read("an ogg");
  ASSERT_TRUE(sound);
  EXPECT_TRUE(SameSamples(*sound, *samples));
  Mix_FreeChunk(sound);
  GetParam().apply(bytes, ReadAll(cache.EntryPath("another ogg")));
  WriteAll(entry, bytes);
  EXPECT_EQ(cache.Read("an ogg"), nullptr) << GetParam().what;
  Mix_FreeChunk(samples);
}

// The first three cases change the file's size, to 0, 4055 and 4057 bytes. The XOR cases keep it
// at 4056 and always alter their byte, whatever it held: e[56 + 1234] lies in the samples, e[8]
// and e[20] before them.
INSTANTIATE_TEST_SUITE_P(
    Entries, SoundCacheDamage,
    ::testing::Values(Damage{"empty", [](std::string& e, const std::string&) { e.clear(); }},
                      Damage{"cut inside the samples", [](std::string& e, const std::string&) { e.pop_back(); }},
                      Damage{"a byte more", [](std::string& e, const std::string&) { e.push_back('x'); }},
                      Damage{"a sample changed", [](std::string& e, const std::string&) { e[56 + 1234] ^= 0x40; }},
                      Damage{"another frequency", [](std::string& e, const std::string&) { e[8] ^= 0x01; }},
                      Damage{"the byte count changed", [](std::string& e, const std::string&) { e[20] ^= 0x10; }},
                      Damage{"another sound's entry under this name",
                             [](std::string& e, const std::string& other) { e = other; }}),
    [](const auto& info) {
      std::string n = info.param.what;
      // Test names may hold only letters, digits and underscores, so "a byte more" becomes
      // "a_byte_more"; two descriptions must not end up the same.
      for (char& c : n) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return n;
    });

}  // namespace
