// MixerDevice: SDL audio and SDL_mixer, opened once per process at the game's format (44.1 kHz,
// stereo, 16 bit) whichever backend plays. Clips decode through it, so a machine without a
// sound card falls back to SDL's dummy driver: clips still load with their real lengths.
#pragma once

#include <string>

namespace engine {

struct MixerDevice {
  static constexpr int kFrequency = 44100;
  static constexpr int kChannels = 2;

  // Opens the device on first call; later calls report the first outcome.
  static bool Open(std::string* error = nullptr);
  // The driver in use ("pulseaudio", "dummy", ...), empty when closed.
  static std::string DriverName();
};

}  // namespace engine
