// Clips for audio tests: silence of an exact length in the mixer's format, made in memory.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"

namespace test {

// `seconds` of silence named `name`; its length() is exact to a sample frame.
inline std::shared_ptr<engine::AudioClip> SilentClip(const std::string& name, float seconds) {
  engine::MixerDevice::Open();
  const auto frames = static_cast<Uint32>(seconds * engine::MixerDevice::kFrequency + 0.5f);
  const Uint32 bytes = frames * engine::MixerDevice::kChannels * 2;
  // Freed by Mix_FreeChunk through the clip, as a decoded chunk is.
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  chunk->allocated = 1;
  chunk->abuf = static_cast<Uint8*>(SDL_calloc(bytes ? bytes : 1, 1));
  chunk->alen = bytes;
  chunk->volume = MIX_MAX_VOLUME;
  return std::make_shared<engine::AudioClip>(name, "audio/test/" + name + ".ogg", chunk);
}

}  // namespace test
