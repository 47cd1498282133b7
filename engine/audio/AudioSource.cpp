// An audio channel of the game on a group of backend channels.
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"

namespace engine {

// Room for the one-shots a source overlaps (narration over taps over effects, a child tapping
// fast), so a play in the middle of a game does not grow the list.
AudioSource::AudioSource() { oneShots_.reserve(16); }

float AudioSource::Gain() const {
  const AudioMixerGroup& out = outputAudioMixerGroup;
  if (!out.mixer) return 1.f;
  const int g = out.mixer->FindGroup(out.group);
  if (g < 0) {
    if (!warnedGroup_) {
      warnedGroup_ = true;
      LogWarning(out.mixer->path() + ": no group \"" + out.group + "\" for the audio source on \"" + gameObject().name() +
                 "\"; it plays at full volume");
    }
    return 1.f;
  }
  return out.mixer->Gain(g);
}

void AudioSource::StartVoice(Voice& voice, const AudioClip& c, bool looping) {
  AudioBackend& backend = AudioBackend::Current();
  if (group_ < 0) group_ = backend.OpenGroup();
  // Channels of sounds that ended go back to the group; forget them before a play may reuse one.
  if (main_.channel >= 0 && !backend.IsPlaying(main_.channel)) main_.channel = -1;
  // A one-shot is over when the device says so or when its clip's time is up: the list stays as
  // short as the sounds are, even where frames run faster than the device plays (headless).
  const double now = world().time().unscaledTime;
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [&](const Voice& v) { return v.endsAt <= now || !backend.IsPlaying(v.channel); }),
                  oneShots_.end());
  const float v = Clamp01(volume) * voice.volumeScale * Gain();
  voice.channel = backend.Play(group_, c, looping, v, {gameObject().name(), &voice != &main_});
  voice.applied = v;
}

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;
  AudioBackend& backend = AudioBackend::Current();
  if (main_.channel >= 0) backend.StopChannel(main_.channel);
  main_.channel = -1;
  main_.volumeScale = 1;
  StartVoice(main_, *clip, loop);
  mainStartedAt_ = world().time().unscaledTime;
  mainLength_ = clip->length();
  mainLoops_ = loop;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !isActiveAndEnabled()) return;
  Voice voice;
  voice.volumeScale = std::max(0.f, volumeScale);
  voice.endsAt = world().time().unscaledTime + oneShot->length();
  StartVoice(voice, *oneShot, false);
  oneShots_.push_back(voice);
}

void AudioSource::Stop() {
  if (group_ >= 0) AudioBackend::Current().StopGroup(group_);
  main_.channel = -1;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  AudioBackend& backend = AudioBackend::Current();
  if (main_.channel >= 0 && backend.IsPlaying(main_.channel)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Voice& v) { return backend.IsPlaying(v.channel); });
}

float AudioSource::time() const {
  if (main_.channel < 0 || !AudioBackend::Current().IsPlaying(main_.channel)) return 0;
  const float elapsed = static_cast<float>(world().time().unscaledTime - mainStartedAt_);
  if (mainLoops_ && mainLength_ > 0) return std::fmod(elapsed, mainLength_);
  return std::min(elapsed, mainLength_);
}

void AudioSource::ApplyVolumes() {
  if (group_ < 0) return;
  AudioBackend& backend = AudioBackend::Current();
  const float base = Clamp01(volume) * Gain();
  auto apply = [&](Voice& v) {
    if (v.channel < 0) return;
    const float target = base * v.volumeScale;
    if (target != v.applied) {
      backend.SetVolume(v.channel, target);
      v.applied = target;
    }
  };
  apply(main_);
  for (Voice& v : oneShots_) apply(v);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() { ApplyVolumes(); }

// A silent source is a disabled one, as everywhere in the engine: switching it off stops it.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (group_ >= 0) AudioBackend::Current().CloseGroup(group_);
  group_ = -1;
}

}  // namespace engine
