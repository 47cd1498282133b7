// SoundCache: long sounds (the music) decoded once and kept between runs. Decoding a minute of
// Ogg Vorbis takes a tenth of a second at every scene start, with the mixer's lock held (no other
// sound plays meanwhile); reading the samples back takes a few milliseconds. Short sounds decode
// in a few milliseconds and are not kept: all of them would fill the folder with a hundred
// megabytes.
//
// One file per sound and mixer format, keyed by the file's bytes (so an edited file is a new
// entry), the format and SDL_mixer's version; the samples are stored as they are (they do not
// pack). Folder: CacheFolder("sounds") (engine/base/PackedFile.h). An entry that fails any check
// (short, damaged, another format, a hash collision) is ignored and written anew.
#pragma once

#include <filesystem>
#include <string_view>

struct Mix_Chunk;

namespace engine {

class SoundCache {
 public:
  // Sounds at least this long are kept.
  static constexpr float kKeptSeconds = 5;

  // The cache in CacheFolder("sounds"), looked up once per process.
  static const SoundCache& Shared();

  explicit SoundCache(std::filesystem::path folder);
  const std::filesystem::path& folder() const { return folder_; }

  // The stored samples of `source` in the open mixer's format, as a new chunk that owns them
  // (freed with Mix_FreeChunk as any other), or null when there is no sound entry or no mixer.
  Mix_Chunk* Read(std::string_view source) const;
  // Stores samples decoded from `source` in the open mixer's format; failures only cost the next
  // run the time to decode them again.
  void Write(std::string_view source, const Mix_Chunk& samples) const;

  // The entry's file (for tests and tools); empty with no folder or no mixer.
  std::filesystem::path EntryPath(std::string_view source) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace engine
