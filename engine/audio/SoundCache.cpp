// The sound cache's entries: naming by the mixer's format, reading back into a chunk.
#include "engine/audio/SoundCache.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstdio>

#include "engine/base/Hash.h"
#include "engine/base/PackedFile.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr PackedMagic kMagic = {'Q', 'B', 'S', 'N', 'D', '1', '\n', '\0'};
// A longer "sound" is a damaged entry, not half an hour of music.
constexpr std::uint32_t kMostBytes = 256u << 20;

// The open mixer's format as the entry's numbers: frequency, sample format, channels; the
// sample bytes come last.
bool MixerFormat(PackedInfo& info) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0) return false;
  info = {static_cast<std::uint32_t>(frequency), format, static_cast<std::uint32_t>(channels), 0};
  return true;
}

std::uint32_t FrameBytes(const PackedInfo& info) { return info[2] * SDL_AUDIO_BITSIZE(info[1]) / 8; }

}  // namespace

const SoundCache& SoundCache::Shared() {
  static const SoundCache* cache = new SoundCache(CacheFolder("sounds"));
  return *cache;
}

SoundCache::SoundCache(fs::path folder) : folder_(std::move(folder)) {}

fs::path SoundCache::EntryPath(std::string_view source) const {
  PackedInfo info{};
  if (folder_.empty() || !MixerFormat(info)) return {};
  // The decoder's version is part of the key: a new one may decode differently.
  const SDL_version* v = Mix_Linked_Version();
  char name[112];
  std::snprintf(name, sizeof name, "%016llx-%u-%x-%u-%d.%d.%d.pcm",
                static_cast<unsigned long long>(Hash64(source.data(), source.size())), info[0], info[1], info[2], v->major,
                v->minor, v->patch);
  return folder_ / name;
}

Mix_Chunk* SoundCache::Read(std::string_view source) const {
  const fs::path path = EntryPath(source);
  PackedInfo format{};
  if (path.empty() || !MixerFormat(format)) return nullptr;
  PackedReader entry(path, source, kMagic);
  const PackedInfo& info = entry.info();
  const std::uint32_t bytes = info[3];
  if (!entry.ok() || info[0] != format[0] || info[1] != format[1] || info[2] != format[2] || bytes == 0 ||
      bytes > kMostBytes || FrameBytes(info) == 0 || bytes % FrameBytes(info) != 0)
    return nullptr;
  auto* samples = static_cast<Uint8*>(SDL_malloc(bytes));
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!samples || !chunk || !entry.ReadInto(samples, bytes, false)) {
    SDL_free(samples);
    SDL_free(chunk);
    return nullptr;
  }
  // As SDL_mixer makes a decoded chunk: it owns the samples, Mix_FreeChunk frees both.
  chunk->allocated = 1;
  chunk->abuf = samples;
  chunk->alen = bytes;
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

void SoundCache::Write(std::string_view source, const Mix_Chunk& samples) const {
  const fs::path path = EntryPath(source);
  PackedInfo info{};
  if (path.empty() || !MixerFormat(info) || samples.alen == 0 || samples.alen > kMostBytes) return;
  info[3] = samples.alen;
  WritePacked(path, source, kMagic, info, samples.abuf, samples.alen, false);
}

}  // namespace engine
