// AudioBackend: where sources' sounds go. The process has one (a sound card is one per process
// too): the SDL_mixer device in the game, a recording one in tests. Channels are grouped, one
// group per AudioSource; a play takes a free channel of the group and the pool grows when none
// is free, so the backends only start, stop and query single channels.
//
// Channel life: free (in no group) -> owned by a group, idle or playing -> free again when the
// group is closed. A channel is idle once its clip ends or it is stopped.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;

struct AudioPlayInfo {
  std::string_view source;  // the playing object's name, for logs (valid during the call)
  bool oneShot = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // The backend in use, made on first use: SDL_mixer when it opens, else a silent recorder.
  static AudioBackend& Current();
  // Installs `backend` for the process (null: back to the default on next use). Open groups of
  // the old one are dropped, so do it between worlds, not while sources play.
  static void Install(std::unique_ptr<AudioBackend> backend);

  int OpenGroup();
  // Stops every channel of the group and gives them back to the pool.
  void CloseGroup(int group);
  // Plays on a free channel of `group` (growing the pool as needed); returns the channel.
  int Play(int group, const AudioClip& clip, bool loop, float volume, const AudioPlayInfo& info);
  void StopChannel(int channel);
  void StopGroup(int group);
  void SetVolume(int channel, float volume);
  bool IsPlaying(int channel);
  int channelCount() const { return static_cast<int>(owner_.size()); }
  int GroupOf(int channel) const;

 protected:
  // Makes room for `count` channels in all.
  virtual void Grow(int count) = 0;
  virtual void Start(int channel, const AudioClip& clip, bool loop, float volume, const AudioPlayInfo& info) = 0;
  virtual void Halt(int channel) = 0;
  virtual void Volume(int channel, float volume) = 0;
  virtual bool Busy(int channel) = 0;

 private:
  int FreeChannelOf(int group);
  std::vector<int> owner_;  // per channel: its group, or -1
};

// RAII: installs a backend for a test and puts the default back afterwards.
class ScopedAudioBackend {
 public:
  explicit ScopedAudioBackend(std::unique_ptr<AudioBackend> backend);
  ~ScopedAudioBackend();
  ScopedAudioBackend(const ScopedAudioBackend&) = delete;
  ScopedAudioBackend& operator=(const ScopedAudioBackend&) = delete;
};

}  // namespace engine
