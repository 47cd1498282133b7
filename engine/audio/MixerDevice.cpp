// Opening SDL audio and the mixer, with the dummy driver as the fallback.
#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

bool TryOpen(std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    why = SDL_GetError();
    return false;
  }
  // No format changes allowed: SDL converts for the device, and decoded clips keep one format.
  if (Mix_OpenAudioDevice(MixerDevice::kFrequency, AUDIO_S16SYS, MixerDevice::kChannels, 1024, nullptr, 0) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

}  // namespace

bool MixerDevice::Open(std::string* error) {
  static int state = 0;  // 0 untried, 1 open, -1 failed
  static std::string failure;
  if (state == 0) {
    Mix_Init(MIX_INIT_OGG);
    std::string why;
    if (TryOpen(why)) {
      state = 1;
    } else {
      // A machine without a sound card still plays the game, silently.
      LogWarning("audio: no sound device (" + why + "); playing silently");
      SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
      std::string dummyWhy;
      if (TryOpen(dummyWhy)) {
        state = 1;
      } else {
        state = -1;
        failure = "audio could not be opened: " + why + "; dummy driver: " + dummyWhy;
        LogError(failure);
      }
    }
  }
  if (state < 0 && error) *error = failure;
  return state > 0;
}

std::string MixerDevice::DriverName() {
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : "";
}

}  // namespace engine
