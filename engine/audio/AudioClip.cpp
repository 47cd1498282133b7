// Decoding clips through SDL_mixer, and their loader.
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/MixerDevice.h"
#include "engine/audio/SoundCache.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::string path, Mix_Chunk* decoded)
    : name_(std::move(name)), path_(std::move(path)), chunk_(decoded) {
  TakeFormat();
  // Two bytes per channel, for 16-bit samples. In stereo a frame is 4 bytes, so 176400 bytes make
  // 44100 frames, 1 second at 44100 Hz.
  const int frameBytes = channels_ * 2;
  if (chunk_ && frameBytes > 0) samples_ = static_cast<int>(chunk_->alen / static_cast<Uint32>(frameBytes));
  length_ = frequency_ > 0 ? static_cast<float>(static_cast<double>(samples_) / frequency_) : 0.f;
}

AudioClip::AudioClip(std::string name, std::string path, std::string file, float seconds)
    : name_(std::move(name)), path_(std::move(path)), file_(std::move(file)), length_(seconds) {
  TakeFormat();
  // Adding 0.5 rounds to the nearest frame instead of cutting off. The count comes from the
  // header's length, and decoding later does not change it.
  samples_ = static_cast<int>(static_cast<double>(seconds) * frequency_ + 0.5);
}

void AudioClip::TakeFormat() {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // Mix_QuerySpec gives 0 while no device is open; frequency and channels then stay 0, which the
  // constructors turn into 0 samples.
  if (Mix_QuerySpec(&frequency, &format, &channels)) {
    frequency_ = frequency;
    channels_ = channels;
  }
}

Mix_Chunk* AudioClip::chunk() const {
  // A failure is remembered, so a broken file is tried and logged once. An empty file_ means the
  // clip was built from a chunk and has nothing to decode from.
  if (chunk_ || failed_ || file_.empty()) return chunk_;
  if (length_ >= SoundCache::kKeptSeconds && std::filesystem::path(file_).extension() == ".ogg") {
    chunk_ = DecodeKept();
  } else {
    SDL_RWops* rw = SDL_RWFromFile(file_.c_str(), "rb");
    // The 1 makes SDL_mixer close the stream, also when decoding fails.
    chunk_ = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  }
  if (!chunk_) {
    failed_ = true;
    LogError(path_ + ": is not a sound SDL_mixer can decode: " + Mix_GetError());
  }
  return chunk_;
}

Mix_Chunk* AudioClip::DecodeKept() const {
  std::vector<char> bytes;
  if (!ReadFileBytes(file_, bytes)) return nullptr;
  const std::string_view source(bytes.data(), bytes.size());
  const SoundCache& cache = SoundCache::Shared();
  // The cache is asked with the file's bytes, not its path, so the file is read in full even when
  // the decoded sound is already kept.
  if (Mix_Chunk* kept = cache.Read(source)) return kept;
  // SDL_RWFromConstMem does not copy, so `bytes` must live until the load returns. The chunk has
  // its own sample buffer and may outlive it.
  Mix_Chunk* decoded = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
  if (decoded) cache.Write(source, *decoded);
  return decoded;
}

namespace {

std::uint64_t LittleEndian(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  // Starts at the highest byte and shifts it up: 44 AC 00 00 (hex) becomes 0xAC44, 44100.
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Ogg Vorbis: the sample rate from the identification header on the first page, the total of
// sample frames from the granule position of the last page.
float ProbeOgg(std::ifstream& in, std::uint64_t size) {
  std::vector<unsigned char> head(64);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  // 58 bytes are a 27-byte page header, one segment-table byte and the 30-byte identification
  // header.
  if (in.gcount() < 58 || std::string(head.begin(), head.begin() + 4) != "OggS") return -1;
  // Byte 26 counts the segment-table entries between the page header and its data; with one entry
  // the data starts at 28 and the rate is read at 40.
  const std::size_t data = 27 + head[26];
  if (data + 16 > head.size() || head[data] != 1 || std::string(head.begin() + data + 1, head.begin() + data + 7) != "vorbis") return -1;
  const std::uint64_t rate = LittleEndian(&head[data + 12], 4);
  if (rate == 0) return -1;
  // An Ogg page is at most 65307 bytes, so the last 64 KiB hold the start of the final page whole.
  const std::uint64_t tail = std::min<std::uint64_t>(size, 65536);
  std::vector<unsigned char> end(tail);
  // A file shorter than 64 bytes left the stream in a failed state, in which the next read would
  // give nothing.
  in.clear();
  in.seekg(static_cast<std::streamoff>(size - tail));
  in.read(reinterpret_cast<char*>(end.data()), static_cast<std::streamsize>(tail));
  // Searches backwards so the last page is met first. It starts 14 bytes before the end because a
  // match reads up to end[i + 13], and stops by the break at 0 since i is unsigned.
  for (std::size_t i = end.size() >= 14 ? end.size() - 14 : 0;; --i) {
    if (end[i] == 'O' && end[i + 1] == 'g' && end[i + 2] == 'g' && end[i + 3] == 'S' && end[i + 4] == 0) {
      const std::uint64_t granule = LittleEndian(&end[i + 6], 8);
      // A granule of 88200 at 44100 Hz gives 2 seconds.
      return static_cast<float>(static_cast<double>(granule) / static_cast<double>(rate));
    }
    if (i == 0) break;
  }
  return -1;
}

// RIFF WAVE: the data chunk's size over the block size, at the format chunk's rate.
float ProbeWav(std::ifstream& in) {
  unsigned char riff[12];
  in.seekg(0);
  in.read(reinterpret_cast<char*>(riff), 12);
  if (in.gcount() < 12 || std::string(riff, riff + 4) != "RIFF" || std::string(riff + 8, riff + 12) != "WAVE") return -1;
  std::uint64_t rate = 0, block = 0;
  unsigned char chunk[8];
  // Each chunk is a 4-byte id and a 4-byte size, then its body. Unknown chunks are skipped, and
  // running out of file before a data chunk ends in -1.
  while (in.read(reinterpret_cast<char*>(chunk), 8)) {
    const std::string id(chunk, chunk + 4);
    const std::uint64_t bytes = LittleEndian(chunk + 4, 4);
    if (id == "fmt ") {
      unsigned char fmt[16];
      if (bytes < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return -1;
      rate = LittleEndian(fmt + 4, 4);
      block = LittleEndian(fmt + 12, 2);
      // Skips the rest of a format chunk longer than 16 bytes, plus the pad byte that follows an
      // odd size: 18 skips 2, and 17 skips 1 and the pad.
      in.seekg(static_cast<std::streamoff>(bytes - 16 + (bytes & 1)), std::ios::cur);
    } else if (id == "data") {
      // 176400 bytes in blocks of 4 at 44100 Hz give 1 second. A data chunk met before the format
      // chunk has no rate yet and gives -1.
      return rate && block ? static_cast<float>(static_cast<double>(bytes / block) / static_cast<double>(rate)) : -1;
    } else {
      in.seekg(static_cast<std::streamoff>(bytes + (bytes & 1)), std::ios::cur);
    }
  }
  return -1;
}

}  // namespace

float ProbeAudioLength(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return -1;
  in.seekg(0, std::ios::end);
  const auto size = static_cast<std::uint64_t>(in.tellg());
  const float ogg = ProbeOgg(in, size);
  if (ogg >= 0) return ogg;
  // The Ogg probe may have read past the end of a short file; the WAVE probe needs the stream's
  // error flags reset.
  in.clear();
  return ProbeWav(in);
}

// Mix_FreeChunk also halts any channel still playing the clip, so a clip never outlives its sound.
AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

void RegisterAudioClipLoader(AssetDatabase& db) {
  db.RegisterLoader<AudioClip>(
      {"*.ogg", "*.wav"},
      [](AssetDatabase&, const std::filesystem::path& full, const std::string& path,
         std::string& error) -> std::shared_ptr<AudioClip> {
        // Must come before a clip is made: the constructors take their format from the open
        // device, and SDL_mixer converts to it when decoding.
        if (!MixerDevice::Open(&error)) return nullptr;
        const std::string name = std::filesystem::path(path).stem().string();
        // A length of 0 also falls through to the full decode below. When the headers suffice,
        // damage further into the file shows only at the first chunk() call, not as a load error.
        if (const float seconds = ProbeAudioLength(full.string()); seconds > 0)
          return std::make_shared<AudioClip>(name, path, full.string(), seconds);
        SDL_RWops* rw = SDL_RWFromFile(full.string().c_str(), "rb");
        if (!rw) {
          error = std::string("could not be opened: ") + SDL_GetError();
          return nullptr;
        }
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
        if (!chunk) {
          error = std::string("is not a sound SDL_mixer can decode: ") + Mix_GetError();
          return nullptr;
        }
        return std::make_shared<AudioClip>(name, path, chunk);
      });
}

}  // namespace engine
