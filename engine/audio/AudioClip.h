// AudioClip: a sound decoded once, at load, into the mixer's own sample format (44.1 kHz,
// stereo, 16 bit), so playing it never decodes and every backend reports the same length.
// Loaded by path through the asset database ("*.ogg", "*.wav").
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
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without folder and extension: "t_star_1".
  const std::string& name() const { return name_; }
  // The content path it was loaded from: "audio/sfx/t_star_1.ogg".
  const std::string& path() const { return path_; }
  // Seconds of sound, from the decoded data.
  float length() const { return length_; }
  // Sample frames per second and interleaved channels of the decoded data.
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  // Sample frames in the decoded data.
  int samples() const { return samples_; }

  Mix_Chunk* chunk() const { return chunk_; }

 private:
  std::string name_, path_;
  Mix_Chunk* chunk_ = nullptr;
  float length_ = 0;
  int frequency_ = 0, channels_ = 0, samples_ = 0;
};

// Registers the clip loader ("*.ogg", "*.wav") with the asset database.
void RegisterAudioClipLoader(AssetDatabase& db);

}  // namespace engine
