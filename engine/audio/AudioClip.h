// AudioClip: a sound, decoded once into the mixer's own sample format (44.1 kHz, stereo,
// 16 bit). Loading reads only the file's headers for its length, so a library of hundreds of
// clips loads at once and costs no memory until a clip is first played (or Decode() is called,
// as background scene loads do). A long clip (music) is decoded once and then read back from the
// sound cache (engine/audio/SoundCache.h). Loaded by path through the asset database ("*.ogg",
// "*.wav").
//
// Sounds a tap may play are decoded ahead, off the tap's frame (Prepare):
//
// | moment                         | what happens                                              |
// |--------------------------------|-----------------------------------------------------------|
// | Prepare() (at a scene's load)  | queued behind the art for the frames after the first      |
// |                                | (engine/assets/ArtWarmUp.h); nothing is decoded yet        |
// | its turn comes: Begin()        | desktop: a worker decodes it (engine/audio/ClipDecoder.h); |
// |                                | browser (one thread): decoded there, in the frame's budget|
// | the first play or chunk()      | takes the finished sound; one still on its way (or that   |
// |                                | the worker could not read) is decoded now, as without it  |
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/base/Deferrable.h"

struct Mix_Chunk;

namespace engine {

class AssetDatabase;

class AudioClip : public Deferrable, public std::enable_shared_from_this<AudioClip> {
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
  // True once decoded, or once a background decode has finished (its sound is taken at the
  // next chunk()).
  bool decoded() const;

  // Queues the decode for the frames after the next drawn one (see the table above); nothing
  // for a clip decoded, begun or queued already, or not held by a shared_ptr.
  void Prepare();
  // Starts the decode now, on a worker where there are threads.
  void Begin() override;

 private:
  // Shared by the clip and its worker job; the job writes `chunk` and then sets `done`.
  struct Decoding {
    std::string file;
    Mix_Chunk* chunk = nullptr;
    std::atomic<bool> done{false}, abandoned{false};
    ~Decoding();
  };
  void TakeFormat();
  // A long clip's samples: read back from the sound cache, else decoded and kept there.
  Mix_Chunk* DecodeKept() const;
  std::string name_, path_, file_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable std::shared_ptr<Decoding> decoding_;
  bool queued_ = false;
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
