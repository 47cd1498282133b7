// SdlAudioBackend: the game's sound output, one SDL_mixer channel per backend channel.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend final : public AudioBackend {
 public:
  // Null (with `error` set) when the mixer device cannot be opened at all.
  static std::unique_ptr<SdlAudioBackend> Open(std::string* error);
  ~SdlAudioBackend() override;

 protected:
  void Grow(int count) override;
  void Start(int channel, const AudioClip& clip, bool loop, float volume, const AudioPlayInfo& info) override;
  void Halt(int channel) override;
  void Volume(int channel, float volume) override;
  bool Busy(int channel) override;

 private:
  SdlAudioBackend() = default;
};

}  // namespace engine
