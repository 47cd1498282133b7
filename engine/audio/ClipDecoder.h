// Decoding a sound file into the mixer's format on any thread. SDL_mixer's own loader holds the
// audio device's lock for the whole decode (the music stalls, and a play on the main thread waits
// for it), so the background decode of effects goes around it: Ogg Vorbis through libvorbisfile
// (the library SDL_mixer decodes it with here), WAV through SDL, both converted by SDL's audio
// converter into a chunk SDL_mixer frees as one of its own.
#pragma once

#include <string>

struct Mix_Chunk;

namespace engine {

// The whole sound of `file` at 44.1 kHz, stereo, 16 bit, in a chunk the caller owns (freed by
// Mix_FreeChunk or FreeUnplayedChunk), or null when this decoder cannot read it: the caller then
// decodes through SDL_mixer on the main thread, which also reports why it failed. Touches no
// state of SDL_mixer's.
Mix_Chunk* DecodeInMixerFormat(const std::string& file);

// Frees a chunk from DecodeInMixerFormat that was never handed to the mixer, on any thread.
void FreeUnplayedChunk(Mix_Chunk* chunk);

}  // namespace engine
