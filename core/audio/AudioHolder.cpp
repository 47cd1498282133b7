// The app-wide audio player.
#include "core/audio/AudioHolder.h"

#include <algorithm>
#include <utility>

#include "core/util/AppWideInstance.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Looks sounds up by key in an index built in Awake and plays them on two paths. One-shots go
// through a list of tracked keys, which FixedUpdate counts down and which decides whether a repeat
// is heard. A background track gets its own channel and volume tween, and coroutines carry it from
// its start through the fade to RemoveBGAudio. Prepare and DecodeAhead reach the index through
// this shared reference and do nothing while it is empty.
engine::Ref<AudioHolder> AudioHolder::instance;

void AudioHolder::Awake() {
  // On false the index stays empty, so key lookups on this object find nothing.
  if (!TakeAppWideInstance(instance, *this)) return;
  source = engine::Ref<engine::AudioSource>(gameObject().GetComponent<engine::AudioSource>());
  currentlyPlayingBG.clear();
  for (const auto& library : audioData) {
    if (!library) continue;
    // The index stores pointers into the library's vector, so that list must not grow or shrink
    // afterwards. emplace keeps an existing key, which gives earlier libraries priority.
    for (SerializedAudioData& entry : library->data.list) fastAccess.emplace(entry.id, &entry);
  }
  currentPlayedPool.reserve(fastAccess.size());
  const Language language = GetLanguage();
  for (const auto& library : decodeAhead)
    if (library)
      for (const SerializedAudioData& entry : library->data.list) entry.PrepareClips(language);
}

// ---- one-shots and their replay guard --------------------------------------------------------

float AudioHolder::PlaySfxOneShotTracked(const std::string& type, engine::AudioSource* channel, float volume,
                                         Language language, int clipIndex) {
  if (!channel) return 0;
  if (language == Language::NONE) language = GetLanguage();
  auto entry = fastAccess.find(type);
  if (entry == fastAccess.end()) return 0;
  // Points into currentPlayedPool, so it must be used before the list changes. A new record views
  // the index's key rather than `type`, whose string may not outlive the call.
  CachedAudioData* tracked = MutableTracking(type);
  // With a threshold of 0.2 and a 2 s clip, a repeat after 0.3 s (progress 0.15) is dropped and
  // one after 0.5 s (0.25) plays. The test comes before GetClip so that a dropped call does not
  // advance the entry's sequential cursor.
  if (tracked && !(tracked->progress() > entry->second->repeatThreshold)) return 0;
  ClipPick picked;
  const AudioClipPtr clip = entry->second->GetClip(language, clipIndex, &picked);
  if (!clip) return 0;
  // A replay keeps the duration of the clip that started the tracking, even for another variant.
  if (tracked) tracked->durationLeft = tracked->duration;
  else currentPlayedPool.push_back({entry->first, CachedAudioData{clip->length(), clip->length()}});
  channel->PlayOneShot(clip, volume);
  world().events().Audio(type, picked.index, LanguageCode(picked.language), channel->gameObject().name(), volume);
  // This is the length of the clip just played, which can differ from the tracked duration: a 3 s
  // variant replayed on a 2 s record returns 3 while tracking restarts at 2.
  return clip->length();
}

float AudioHolder::PlaySelfSfxOneShotTracked(const std::string& type, float volume, Language language, int clipIndex) {
  return PlaySfxOneShotTracked(type, source.Get(), volume, language, clipIndex);
}

CachedAudioData* AudioHolder::MutableTracking(std::string_view type) {
  // Shares the const lookup; casting const away is allowed because this object is not const here.
  return const_cast<CachedAudioData*>(std::as_const(*this).Tracking(type));
}

const CachedAudioData* AudioHolder::Tracking(std::string_view type) const {
  for (const TrackedPlay& t : currentPlayedPool)
    if (t.key == type) return &t.record;
  return nullptr;
}

template <class Visit>
void AudioHolder::EachEntry(std::initializer_list<const char*> types, Language language, Visit visit) {
  AudioHolder* player = instance.Get();
  if (!player) return;
  if (language == Language::NONE) language = GetLanguage();
  for (const char* type : types) {
    // The lookup builds a std::string from the pointer, which is undefined for null.
    if (!type) continue;
    if (auto entry = player->fastAccess.find(type); entry != player->fastAccess.end()) visit(*entry->second, language);
  }
}

void AudioHolder::Prepare(std::initializer_list<const char*> types, Language language) {
  EachEntry(types, language, [](const SerializedAudioData& entry, Language l) { entry.DecodeClips(l); });
}

void AudioHolder::DecodeAhead(std::initializer_list<const char*> types, Language language) {
  EachEntry(types, language, [](const SerializedAudioData& entry, Language l) { entry.PrepareClips(l); });
}

AudioClipPtr AudioHolder::GetAudioClip(const std::string& type, Language language, int clipIndex, ClipPick* picked) {
  // A successful pick may advance the entry's cursor, so calling this just to inspect a clip can
  // use up a turn in the sequence.
  auto entry = fastAccess.find(type);
  return entry == fastAccess.end() ? nullptr : entry->second->GetClip(language, clipIndex, picked);
}

void AudioHolder::FixedUpdate() {
  const float step = world().time().fixedDeltaTime;
  // The index moves on only when a record stays, because a removal puts the last record into this
  // slot and it still needs its step. With steps of 0.02, a record with 0.05 s left goes to 0.03,
  // then 0.01, and is removed on the third step.
  for (std::size_t i = 0; i < currentPlayedPool.size();) {
    CachedAudioData& record = currentPlayedPool[i].record;
    if (record.durationLeft - step > 0) {
      record.durationLeft -= step;
      ++i;
    } else {
      currentPlayedPool[i] = currentPlayedPool.back();
      currentPlayedPool.pop_back();
    }
  }
}

// ---- background tracks ----------------------------------------------------------------------

std::shared_ptr<BGAudio> AudioHolder::PlayBGAudio(const std::string& type, bool repeat, float volume, float fadeInTime,
                                                  Language language, int clipIndex) {
  ClipPick picked;
  // NONE is not replaced by the narration language on this path: it matches a group filed under
  // NONE, or else a random group with clips.
  const AudioClipPtr clip = GetAudioClip(type, language, clipIndex, &picked);
  if (!clip) return nullptr;
  auto* channel = gameObject().AddComponent<engine::AudioSource>();
  channel->clip = clip;
  channel->loop = repeat;
  channel->outputAudioMixerGroup = outputGroup;
  auto* tween = gameObject().AddComponent<VolumeTween>();
  tween->playbackTime = fadeInTime;
  tween->audioSource = engine::Ref<engine::AudioSource>(channel);
  tween->to = volume;
  // The slope is zero at both ends, so the fade starts and settles gently: a quarter of the way
  // through the time, the volume has covered about 0.16 of its range.
  tween->curve = EasingCurve{{{0, 0, 0, 0}, {1, 1, 0, 0}}};  // 3t² − 2t³
  tween->PlayForward(true);                                 // silent from the first sample

  auto bg = std::make_shared<BGAudio>();
  bg->type = type;
  bg->source = engine::Ref<engine::AudioSource>(channel);
  bg->clip = clip;
  bg->volumeTween = engine::Ref<VolumeTween>(tween);
  channel->Play();
  world().events().Audio(type, picked.index, LanguageCode(picked.language), engine::EventLog::kBackgroundChannel, volume);
  // A track that ends by itself fades out over its fade-in time and falls silent with its clip.
  if (!repeat) bg->playbackRoutine = StartCoroutine(EndOfTrack(bg, clip->length() - tween->playbackTime));
  currentlyPlayingBG.push_back(bg);
  return bg;
}

// The handle is taken by value so that the suspended coroutine keeps it alive. For a 60 s clip
// with a 2 s fade, `wait` is 58 and the fade fills the last 2 s.
engine::Routine AudioHolder::EndOfTrack(std::shared_ptr<BGAudio> bgAudio, float wait) {
  co_yield engine::WaitForSeconds{wait};
  StartFadeOut(bgAudio);
}

engine::RoutineHandle AudioHolder::StartFadeOut(const std::shared_ptr<BGAudio>& bgAudio) { return StartCoroutine(FadeOut(bgAudio)); }

engine::Routine AudioHolder::FadeOut(std::shared_ptr<BGAudio> bgAudio) {
  float time = 0;
  if (VolumeTween* tween = bgAudio->volumeTween.Get()) {
    tween->PlayBackward(true);  // from the full volume, also when the fade-in had not finished
    // The wait matches the tween's own length, so removal comes as the fade ends; without a tween
    // it is 0.
    time = tween->playbackTime;
  }
  co_yield engine::WaitForSeconds{time};
  RemoveBGAudio(bgAudio);
}

void AudioHolder::StopBGAudio(const std::shared_ptr<BGAudio>& bgAudio, float fadeOutTime) {
  if (!bgAudio || !Listed(bgAudio) || IsDestroyRequested() || gameObject().IsDestroyRequested()) return;
  // Must be set before StartFadeOut, since FadeOut reads this time for its wait.
  if (VolumeTween* tween = bgAudio->volumeTween.Get()) tween->playbackTime = fadeOutTime;
  // Otherwise the pending end-of-track routine could start another fade later.
  if (bgAudio->playbackRoutine) StopCoroutine(bgAudio->playbackRoutine);
  world().events().Stop(bgAudio->type, engine::EventLog::kBackgroundChannel);
  StartFadeOut(bgAudio);
}

void AudioHolder::StopBGAudio(const std::string& type, float fadeOutTime) {
  // The list is in start order, so the oldest match is stopped. The loop must return straight
  // after the call, as a change to the list would invalidate its iterators.
  for (const auto& bg : currentlyPlayingBG) {
    if (bg->type != type) continue;
    StopBGAudio(std::shared_ptr<BGAudio>(bg), fadeOutTime);  // a copy: the call may shorten the list
    return;
  }
}

bool AudioHolder::IsBGAudioPlaying(const std::string& type) const {
  return std::any_of(currentlyPlayingBG.begin(), currentlyPlayingBG.end(), [&](const auto& bg) { return bg->type == type; });
}

bool AudioHolder::Listed(const std::shared_ptr<BGAudio>& bgAudio) const {
  return std::find(currentlyPlayingBG.begin(), currentlyPlayingBG.end(), bgAudio) != currentlyPlayingBG.end();
}

void AudioHolder::RemoveBGAudio(const std::shared_ptr<BGAudio>& bgAudio) {
  auto it = std::find(currentlyPlayingBG.begin(), currentlyPlayingBG.end(), bgAudio);
  // Two fades of one track can overlap when it is stopped again while fading; the first to finish
  // removes it and the other ends here.
  if (it == currentlyPlayingBG.end()) return;
  if (VolumeTween* tween = bgAudio->volumeTween.Get()) world().Destroy(tween);
  if (engine::AudioSource* channel = bgAudio->source.Get()) world().Destroy(channel);
  // Erased last, because `bgAudio` may refer to this very element. erase also keeps the start
  // order, which a swap with the last element would not.
  currentlyPlayingBG.erase(it);
}

// ---- language and volumes ------------------------------------------------------------------

Language AudioHolder::GetLanguage() {
  engine::World* world = engine::World::Current();
  if (!world) return Language::ENGLISH;
  // The stored number is not the enum's value: 1 means PUNJABI, whose enumerator is 2, so it must
  // not be cast. A missing setting reads as 0, English.
  return world->settings().GetInt("LANGUAGE", 0) == 1 ? Language::PUNJABI : Language::ENGLISH;
}

void AudioHolder::SetMixerVolume(const char* parameter, float value) {
  // The scale is linear in decibels, not in amplitude: 0.75 gives 0.25 × −80 = −20 dB and 0.5
  // gives −40 dB. Without a mixer the call does nothing.
  if (mixer) mixer->SetFloat(parameter, engine::Clamp01(1 - value) * engine::kSilenceDb);
}

void AudioHolder::SetMasterVolume(float value) { SetMixerVolume("MasterVolume", value); }
void AudioHolder::SfxVolume(float value) { SetMixerVolume("SfxVolume", value); }
void AudioHolder::AudioVolume(float value) { SetMixerVolume("AudioVolume", value); }

void RegisterAudioHolder(engine::TypeRegistry& r) {
  r.Enum<Language>("Language");
  // The strings are the names by which these members are registered, so renaming one affects data
  // that uses it. The index, tracking list and playing tracks are left out because they are
  // runtime state.
  r.Component<AudioHolder>("AudioHolder")
      .Field("mixer", &AudioHolder::mixer)
      .Field("outputGroup", &AudioHolder::outputGroup)
      .Field("audioData", &AudioHolder::audioData)
      .Field("decodeAhead", &AudioHolder::decodeAhead)
      .Method("SetMasterVolume", &AudioHolder::SetMasterVolume)
      .Method("SfxVolume", &AudioHolder::SfxVolume)
      .Method("AudioVolume", &AudioHolder::AudioVolume);
}

}  // namespace quibbo
