// Channels of the backend on SDL_mixer's channels.
#include "engine/audio/SdlAudioBackend.h"

#include <SDL_mixer.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"
#include "engine/base/Log.h"

namespace engine {
namespace {
// Maps linear gain to SDL_mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 gives 64, and
// 0.3 gives 38.4, rounded to 38.
int MixVolume(float v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string* error) {
  if (!MixerDevice::Open(error)) return nullptr;
  return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

// The channels stay allocated (the device is the process's); only this backend's sounds stop.
SdlAudioBackend::~SdlAudioBackend() {
  for (int ch = 0; ch < channelCount(); ++ch) Mix_HaltChannel(ch);
}

void SdlAudioBackend::Grow(int count) {
  // An argument of -1 only reads the current count. The comparison prevents shrinking, which would
  // stop sounds on the channels removed.
  if (Mix_AllocateChannels(-1) < count) Mix_AllocateChannels(count);
}

void SdlAudioBackend::Start(int channel, const AudioClip& clip, bool loop, float volume, const AudioPlayInfo& info) {
  // A clip without decoded samples starts nothing and logs nothing.
  if (!clip.chunk()) return;
  // Set before playing, so the sound doesn't begin at the volume the channel's previous sound left
  // behind.
  Mix_Volume(channel, MixVolume(volume));
  // The argument counts extra repeats: -1 loops without end, 0 plays once.
  if (Mix_PlayChannel(channel, clip.chunk(), loop ? -1 : 0) < 0)
    LogWarning("audio: " + std::string(info.source) + " could not play " + clip.path() + ": " + Mix_GetError());
}

void SdlAudioBackend::Halt(int channel) { Mix_HaltChannel(channel); }
void SdlAudioBackend::Volume(int channel, float volume) { Mix_Volume(channel, MixVolume(volume)); }
bool SdlAudioBackend::Busy(int channel) { return Mix_Playing(channel) != 0; }

}  // namespace engine
