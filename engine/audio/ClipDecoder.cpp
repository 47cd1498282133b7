// Ogg Vorbis and WAV decoding without SDL_mixer, for the worker threads.
#include "engine/audio/ClipDecoder.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifndef __EMSCRIPTEN__
#include <vorbis/vorbisfile.h>
#endif

#include <cstring>
#include <vector>

#include "engine/audio/MixerDevice.h"

namespace engine {
namespace {

// Interleaved 16-bit samples in the machine's byte order, as read, before conversion.
struct Pcm {
  // Counted in bytes, not samples: one frame takes channels * 2 of them.
  std::vector<Uint8> bytes;
  int channels = 0, frequency = 0;
};

#ifndef __EMSCRIPTEN__
// Appends decoded pieces to `out` until the stream ends. On failure `out` may hold part of the
// sound, so callers must go by the result.
bool ReadVorbis(const std::string& file, Pcm& out) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return false;
  const vorbis_info* info = ov_info(&vf, -1);
  bool ok = info != nullptr;
  if (ok) {
    out.channels = info->channels;
    out.frequency = static_cast<int>(info->rate);
    const ogg_int64_t frames = ov_pcm_total(&vf, -1);
    // Only saves reallocations; the loop below decides the real size. One second of 44.1 kHz
    // stereo reserves 44100 * 2 * 2 = 176400 bytes.
    if (frames > 0) out.bytes.reserve(static_cast<std::size_t>(frames) * static_cast<std::size_t>(out.channels) * 2);
  }
  char buffer[16384];
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  int section = 0, firstSection = -1;
  while (ok) {
    // Each call yields a small piece: a positive byte count, 0 at the end, negative on an error.
    // The 2 and 1 ask for signed 16-bit samples.
    const long got = ov_read(&vf, buffer, sizeof buffer, bigEndian, 2, 1, &section);
    if (got == 0) break;
    // A damaged page or a chained stream in another format: left to SDL_mixer's own loader.
    if (got < 0 || (firstSection >= 0 && section != firstSection)) ok = false;
    firstSection = section;
    if (ok) out.bytes.insert(out.bytes.end(), buffer, buffer + got);
  }
  // Reached after a failed read too; it also closes the file that ov_fopen opened.
  ov_clear(&vf);
  return ok && !out.bytes.empty();
}
#endif

bool ReadWav(const std::string& file, Pcm& out) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1, &spec, &data, &length)) return false;
  // The converter takes any WAV format; 16-bit is what the rest of this file reads.
  SDL_AudioCVT cvt;
  // Channels and frequency are the same on both sides, so only the sample format changes here.
  // DecodeInMixerFormat does the resampling and channel mapping.
  const bool ok = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq) >= 0;
  if (ok) {
    const int frame = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    cvt.len = static_cast<int>(length) & ~(frame - 1);
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len *
    // len_mult, and is cut to the real length afterwards.
    out.bytes.resize(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(out.bytes.data(), data, static_cast<std::size_t>(cvt.len));
    cvt.buf = out.bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) out.bytes.clear();
    else out.bytes.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    out.channels = spec.channels;
    out.frequency = spec.freq;
  }
  SDL_FreeWAV(data);
  return ok && !out.bytes.empty();
}

bool HasExtension(const std::string& s, const char* end) {
  const std::size_t n = std::strlen(end);
  return s.size() >= n && SDL_strcasecmp(s.c_str() + s.size() - n, end) == 0;
}

}  // namespace

Mix_Chunk* DecodeInMixerFormat(const std::string& file) {
  Pcm pcm;
  bool read = false;
#ifndef __EMSCRIPTEN__
  if (HasExtension(file, ".ogg")) read = ReadVorbis(file, pcm);
#endif
  if (HasExtension(file, ".wav")) read = ReadWav(file, pcm);
  // Also catches an extension that no branch above handles, which includes .ogg under Emscripten.
  if (!read || pcm.channels <= 0 || pcm.frequency <= 0) return nullptr;

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.frequency, AUDIO_S16SYS,
                        MixerDevice::kChannels, MixerDevice::kFrequency) < 0)
    return nullptr;
  cvt.len = static_cast<int>(pcm.bytes.size()) & ~(pcm.channels * 2 - 1);
  // SDL's allocator, as SDL_mixer's chunks use: Mix_FreeChunk frees it.
  cvt.buf = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult)));
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  // Either allocation may have failed alone; SDL_free accepts null, so both are released without
  // telling the cases apart.
  if (!cvt.buf || !chunk) {
    SDL_free(cvt.buf);
    SDL_free(chunk);
    return nullptr;
  }
  std::memcpy(cvt.buf, pcm.bytes.data(), static_cast<std::size_t>(cvt.len));
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    SDL_free(cvt.buf);
    SDL_free(chunk);
    return nullptr;
  }
  // Marks the samples as owned by the chunk, so Mix_FreeChunk releases them along with it.
  chunk->allocated = 1;
  chunk->abuf = cvt.buf;
  // The converted length, not the buffer's capacity: one second of 22.05 kHz mono, 44100 bytes,
  // becomes about 176400 at 44.1 kHz stereo.
  chunk->alen = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

// Calls nothing in SDL_mixer, so it doesn't wait for the audio device's lock as Mix_FreeChunk
// would. That holds only while no channel can be playing the chunk.
void FreeUnplayedChunk(Mix_Chunk* chunk) {
  if (!chunk) return;
  SDL_free(chunk->abuf);
  SDL_free(chunk);
}

}  // namespace engine
