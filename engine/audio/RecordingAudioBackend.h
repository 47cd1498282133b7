// RecordingAudioBackend: a backend for tests that plays nothing and writes down everything — each
// play and stop with its time, source, channel, clip and volume — and keeps each channel busy for
// its clip's real length (or forever when looping), measured on a clock it is given.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioRecord {
  enum class Kind { Play, Stop };
  Kind kind = Kind::Play;
  double time = 0;     // clock seconds
  std::string source;  // object name
  int group = -1;
  int channel = -1;
  std::string clip;    // clip name
  float volume = 0;    // the channel's volume at that moment, 0..1
  bool loop = false;
  bool oneShot = false;
};

class RecordingAudioBackend final : public AudioBackend {
 public:
  // `clock` in seconds; by default the unscaled time of the current world (audio runs in real
  // time, whatever the time scale).
  explicit RecordingAudioBackend(std::function<double()> clock = {});

  struct ChannelState {
    std::string clip, source;
    float volume = 0;
    float length = 0;
    bool loop = false, oneShot = false, stopped = true;
    double startedAt = 0;
  };

  const std::vector<AudioRecord>& log() const { return log_; }
  void ClearLog() { log_.clear(); }
  // The plays (or stops) logged so far, in order.
  std::vector<AudioRecord> Plays() const { return Of(AudioRecord::Kind::Play); }
  std::vector<AudioRecord> Stops() const { return Of(AudioRecord::Kind::Stop); }
  // What a channel holds now; null past the pool.
  const ChannelState* channel(int ch) const;

 protected:
  void Grow(int count) override;
  void Start(int channel, const AudioClip& clip, bool loop, float volume, const AudioPlayInfo& info) override;
  void Halt(int channel) override;
  void Volume(int channel, float volume) override;
  bool Busy(int channel) override;

 private:
  std::vector<AudioRecord> Of(AudioRecord::Kind kind) const;
  double Now() const;
  std::function<double()> clock_;
  std::vector<ChannelState> channels_;
  std::vector<AudioRecord> log_;
};

}  // namespace engine
