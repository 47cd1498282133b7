// Decoding clips through SDL_mixer, and their loader.
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/MixerDevice.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::string path, Mix_Chunk* decoded)
    : name_(std::move(name)), path_(std::move(path)), chunk_(decoded) {
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (chunk_ && Mix_QuerySpec(&frequency, &format, &channels)) {
    const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8);
    frequency_ = frequency;
    channels_ = channels;
    samples_ = frameBytes > 0 ? static_cast<int>(chunk_->alen / static_cast<Uint32>(frameBytes)) : 0;
    length_ = frequency > 0 ? static_cast<float>(static_cast<double>(samples_) / frequency) : 0.f;
  }
}

// Mix_FreeChunk also halts any channel still playing the clip, so a clip never outlives its sound.
AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

void RegisterAudioClipLoader(AssetDatabase& db) {
  db.RegisterLoader<AudioClip>(
      {"*.ogg", "*.wav"},
      [](AssetDatabase&, const std::filesystem::path& full, const std::string& path,
         std::string& error) -> std::shared_ptr<AudioClip> {
        if (!MixerDevice::Open(&error)) return nullptr;
        SDL_RWops* rw = SDL_RWFromFile(full.string().c_str(), "rb");
        if (!rw) {
          error = std::string("could not be opened: ") + SDL_GetError();
          return nullptr;
        }
        Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
        if (!chunk) {
          error = std::string("is not a sound SDL_mixer can decode: ") + Mix_GetError();
          return nullptr;
        }
        return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), path, chunk);
      });
}

}  // namespace engine
