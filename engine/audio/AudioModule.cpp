// Registering the audio module: loaders for clips and mixers, the AudioSource component.
#include "engine/audio/AudioModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace engine {

// Connects audio to a world in two steps: the clip and mixer loaders go to its asset database,
// then the mixer group record and the AudioSource component go to its type registry.
void RegisterAudio(World& world) {
  RegisterAudioClipLoader(world.assets());
  RegisterAudioMixerLoader(world.assets());
  TypeRegistry& r = world.types();
  // Describes the type of the outputAudioMixerGroup field registered with the component below.
  r.Record<AudioMixerGroup>("AudioMixerGroup").Field("mixer", &AudioMixerGroup::mixer).Field("group", &AudioMixerGroup::group);
  r.Component<AudioSource>("AudioSource")
      .Field("clip", &AudioSource::clip)
      .Field("volume", &AudioSource::volume)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

}  // namespace engine
