// AudioClip: a sound, decoded once into the mixer's own sample format (44.1 kHz, stereo,
// 16 bit). Loading reads only the file's headers for its length, so a library of hundreds of
// clips loads at once and costs no memory until a clip is first played (or Decode() is called,
// as background scene loads do). A long clip (music) is decoded once and then read back from the
// sound cache (engine/audio/SoundCache.h). Loaded by path through the asset database ("*.ogg",
// "*.wav").
#pragma once

#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

class AssetDatabase;

class AudioClip {
 public:
  // Takes ownership of a decoded chunk in the mixer's format.
  AudioClip(std::string name, std::string path, Mix_Chunk* decoded);
  // A clip decoded on first use from `file`, whose length the headers gave.
  AudioClip(std::string name, std::string path, std::string file, float seconds);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without folder and extension: "t_star_1".
  const std::string& name() const { return name_; }
  // The content path it was loaded from: "audio/sfx/t_star_1.ogg".
  const std::string& path() const { return path_; }
  // Seconds of sound.
  float length() const { return length_; }
  // Sample frames per second and interleaved channels of the decoded data (the mixer's format).
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Sample frames of the sound at the mixer's frequency.
  int samples() const { return samples_; }

  // The decoded sound, decoding it now if it has not been; null when it cannot be decoded (said
  // once, with the path).
  Mix_Chunk* chunk() const;
  bool Decode() const { return chunk() != nullptr; }
  bool decoded() const { return chunk_ != nullptr; }

 private:
  void TakeFormat();
  // A long clip's samples: read back from the sound cache, else decoded and kept there.
  Mix_Chunk* DecodeKept() const;
  std::string name_, path_, file_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool failed_ = false;
  float length_ = 0;
  int frequency_ = 0, channels_ = 0, samples_ = 0;
};

// The length in seconds an Ogg Vorbis or RIFF WAVE file's headers give, or a negative number when
// they give none (the loader then decodes to find out).
float ProbeAudioLength(const std::string& file);

// Registers the clip loader ("*.ogg", "*.wav") with the asset database.
void RegisterAudioClipLoader(AssetDatabase& db);

}  // namespace engine
