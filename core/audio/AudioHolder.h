// AudioHolder: the app-wide audio player. It indexes the audio libraries by key, plays sound
// effects and narration as one-shots on any audio channel behind a replay guard, plays
// background tracks on channels of their own with volume fades, reads the narration language,
// and sets the mixer's three volume levels. Everyone reaches it through `instance`. What it
// plays and stops goes to the world's event log.
//
// Replay guard, per key (tracking runs in fixed steps of 0.02 s):
//
// | call for a key that is...                  | result                                         |
// |--------------------------------------------|------------------------------------------------|
// | not tracked                                | plays; tracked for the clip's length           |
// | tracked, progress <= repeatThreshold       | dropped: returns 0, tracking unchanged          |
// | tracked, progress > repeatThreshold        | plays; tracked for its first clip's length again|
// | asked with no usable clip                  | returns 0, tracking unchanged                   |
//
// progress = (duration − durationLeft) / duration. A fixed step subtracts its time from every
// tracked key and forgets the keys it would take to 0 or below.
//
// Background tracks, from PlayBGAudio to their removal:
//
// | moment                      | volume                                   | in currentlyPlayingBG |
// |-----------------------------|------------------------------------------|-----------------------|
// | PlayBGAudio                 | 0, rising to `volume` over fadeInTime    | yes                   |
// | (not repeating) clip length | from `volume` to 0 over the fade time,   | yes, until the fade   |
// | − fade time, or StopBGAudio | restarting at `volume` even mid-fade-in  | ends                  |
// | the fade has run            | channel and tween destroyed              | no                    |
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/audio/AudioDataHolder.h"
#include "core/audio/BGAudio.h"
#include "core/audio/Language.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Component.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

// Tracking record of a one-shot key. Seconds.
struct CachedAudioData {
  float duration = 0;
  float durationLeft = 0;
  // How much of the tracked time has passed, 0..1; a clip without length counts as done.
  float progress() const { return duration > 0 ? (duration - durationLeft) / duration : 1.f; }
};

struct TrackedPlay {
  std::string_view key;
  CachedAudioData record;
};

class AudioHolder : public engine::Behaviour {
 public:
  static engine::Ref<AudioHolder> instance;

  std::shared_ptr<engine::AudioMixer> mixer;               // scene data: carries the three volumes
  engine::AudioMixerGroup outputGroup;                     // scene data: output of every background channel
  std::vector<std::shared_ptr<AudioDataHolder>> audioData;  // scene data: the libraries, in priority order
  // Scene data: libraries whose clips are decoded in the background after the first frame (the
  // effects a tap plays), so no tap decodes its sound. Each is one of `audioData` as well.
  std::vector<std::shared_ptr<AudioDataHolder>> decodeAhead;

  engine::Ref<engine::AudioSource> source;  // the channel on the player's own object
  // Key index over all libraries; the first library that defines a key wins. The entries live
  // in the libraries, which `audioData` keeps alive.
  std::unordered_map<std::string, SerializedAudioData*> fastAccess;
  // The tracked keys (views of the index's own keys), in no order. Keys come and go as clips
  // play and end: the list has room for every key from Awake on, so that never allocates.
  std::vector<TrackedPlay> currentPlayedPool;
  std::vector<std::shared_ptr<BGAudio>> currentlyPlayingBG;  // playing or fading out, in start order

  // Plays one clip of `type` once over whatever `source` plays, at volume scale `volume`.
  // `language` NONE means the current narration language; `clipIndex` −1 lets the entry choose.
  // Returns the clip's length in seconds, 0 when nothing played.
  float PlaySfxOneShotTracked(const std::string& type, engine::AudioSource* source, float volume, Language language,
                              int clipIndex);
  // The same on the player's own channel.
  float PlaySelfSfxOneShotTracked(const std::string& type, float volume, Language language, int clipIndex);
  // Decodes now, on the player `instance`, every clip each of `types` may play in `language`
  // (NONE: the narration language), so the frame that plays it later decodes nothing. Sequences
  // call it for their lines as they begin; a null key is passed over, and without a player
  // nothing happens.
  static void Prepare(std::initializer_list<const char*> types, Language language = Language::NONE);
  // The same clips, queued to be decoded in the background after the next drawn frame
  // (engine/audio/AudioClip.h): for what a tap plays at once, asked for long before the tap.
  static void DecodeAhead(std::initializer_list<const char*> types, Language language = Language::NONE);
  // The tracking record of `type`, or null while it is not tracked.
  const CachedAudioData* Tracking(std::string_view type) const;
  // The entry's pick (Language passed on as it is), or none for a key not in the index.
  AudioClipPtr GetAudioClip(const std::string& type, Language language, int clipIndex, ClipPick* picked = nullptr);

  // Starts a background track on a new channel of this object, fading in over `fadeInTime`
  // seconds to `volume` (linear); none when the key yields no clip.
  std::shared_ptr<BGAudio> PlayBGAudio(const std::string& type, bool repeat, float volume, float fadeInTime,
                                       Language language, int clipIndex);
  // Fades the track out over `fadeOutTime` seconds, then removes it; nothing for a track that
  // is not in the list.
  void StopBGAudio(const std::shared_ptr<BGAudio>& bgAudio, float fadeOutTime);
  // The same for the first track in the list playing `type`.
  void StopBGAudio(const std::string& type, float fadeOutTime);
  // True while a track of `type` plays or fades out.
  bool IsBGAudioPlaying(const std::string& type) const;
  // Destroys the track's tween and channel and forgets it; nothing for a track not in the list.
  void RemoveBGAudio(const std::shared_ptr<BGAudio>& bgAudio);

  // ENGLISH, or PUNJABI when the stored setting "LANGUAGE" is 1. Never NONE.
  static Language GetLanguage();

  // Mixer parameters "MasterVolume", "SfxVolume" and "AudioVolume", in decibels:
  // clamp(1 − value, 0, 1) × −80, so 1 is 0 dB and 0 is silence (−80 dB).
  void SetMasterVolume(float value);
  void SfxVolume(float value);
  void AudioVolume(float value);

  void Awake() override;
  void FixedUpdate() override;

 private:
  // Calls `visit(entry, language)` for each of `types` the player's index holds, with NONE made
  // the narration language; nothing without a player.
  template <class Visit>
  static void EachEntry(std::initializer_list<const char*> types, Language language, Visit visit);
  CachedAudioData* MutableTracking(std::string_view type);
  void SetMixerVolume(const char* parameter, float value);
  bool Listed(const std::shared_ptr<BGAudio>& bgAudio) const;
  engine::Routine EndOfTrack(std::shared_ptr<BGAudio> bgAudio, float wait);
  engine::Routine FadeOut(std::shared_ptr<BGAudio> bgAudio);
  engine::RoutineHandle StartFadeOut(const std::shared_ptr<BGAudio>& bgAudio);
};

void RegisterAudioHolder(engine::TypeRegistry& registry);

}  // namespace quibbo
