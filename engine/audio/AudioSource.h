// AudioSource: one audio channel of the game. Its own clip plays on one mixer channel (looping
// or once); every PlayOneShot over it takes another free channel of the source's group, so
// nothing that is playing is cut. Stop silences all of it.
//
// | call            | main clip                         | one-shots already playing |
// |-----------------|-----------------------------------|---------------------------|
// | Play()          | restarts `clip` from its start    | play on                   |
// | PlayOneShot(c)  | plays on                          | play on; c joins them     |
// | Stop()          | stops                             | stop                      |
// | disable/destroy | stops                             | stop                      |
//
// Volumes are linear, 0..1: a channel sounds at volume × (one-shot volumeScale) × the gain of
// the output mixer group; changes to any of them reach playing channels within the frame.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/object/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioSource();

  std::shared_ptr<AudioClip> clip;
  float volume = 1;            // linear, 0..1
  bool loop = false;
  bool playOnAwake = false;    // plays `clip` when enabled
  AudioMixerGroup outputAudioMixerGroup;

  void Play();
  void Stop();
  // Plays `oneShot` once over whatever this source is playing, at volume × volumeScale.
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

  // True while the main clip or any one-shot of this source sounds.
  bool isPlaying() const;
  // Seconds into the main clip (wrapping when it loops); 0 when it is not playing.
  float time() const;
  // The mixer group's id of this source on the backend (-1 before the first play): for tests.
  int channelGroup() const { return group_; }

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Voice {
    int channel = -1;
    float volumeScale = 1;
    float applied = -1;  // volume last handed to the backend
    double endsAt = 0;   // unscaled seconds: a one-shot is over by then, whatever the device says
  };
  float Gain() const;
  void StartVoice(Voice& voice, const AudioClip& c, bool looping);
  void ApplyVolumes();

  int group_ = -1;
  Voice main_;
  std::vector<Voice> oneShots_;
  double mainStartedAt_ = 0;  // unscaled seconds
  float mainLength_ = 0;
  bool mainLoops_ = false;
  mutable bool warnedGroup_ = false;
};

}  // namespace engine
