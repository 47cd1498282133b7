// The app-wide audio player.
#include "core/audio/AudioHolder.h"

#include <algorithm>

#include "core/audio/AppWideInstance.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

engine::Ref<AudioHolder> AudioHolder::instance;

void AudioHolder::Awake() {
  if (!TakeAppWideInstance(instance, *this)) return;
  source = engine::Ref<engine::AudioSource>(gameObject().GetComponent<engine::AudioSource>());
  currentlyPlayingBG.clear();
  for (const auto& library : audioData) {
    if (!library) continue;
    for (SerializedAudioData& entry : library->data.list) fastAccess.emplace(entry.id, &entry);
  }
}

// ---- one-shots and their replay guard --------------------------------------------------------

float AudioHolder::PlaySfxOneShotTracked(const std::string& type, engine::AudioSource* channel, float volume,
                                         Language language, int clipIndex) {
  if (!channel) return 0;
  if (language == Language::NONE) language = GetLanguage();
  auto entry = fastAccess.find(type);
  if (entry == fastAccess.end()) return 0;
  auto tracked = currentPlayedPool.find(type);
  if (tracked != currentPlayedPool.end() && !(tracked->second.progress() > entry->second->repeatThreshold)) return 0;
  const AudioClipPtr clip = entry->second->GetClip(language, clipIndex);
  if (!clip) return 0;
  // A replay keeps the duration of the clip that started the tracking, even for another variant.
  if (tracked != currentPlayedPool.end()) tracked->second.durationLeft = tracked->second.duration;
  else currentPlayedPool.emplace(type, CachedAudioData{clip->length(), clip->length()});
  channel->PlayOneShot(clip, volume);
  return clip->length();
}

float AudioHolder::PlaySelfSfxOneShotTracked(const std::string& type, float volume, Language language, int clipIndex) {
  return PlaySfxOneShotTracked(type, source.Get(), volume, language, clipIndex);
}

AudioClipPtr AudioHolder::GetAudioClip(const std::string& type, Language language, int clipIndex) {
  auto entry = fastAccess.find(type);
  return entry == fastAccess.end() ? nullptr : entry->second->GetClip(language, clipIndex);
}

void AudioHolder::FixedUpdate() {
  const float step = world().time().fixedDeltaTime;
  for (auto& [key, record] : currentPlayedPool) {
    if (record.durationLeft - step > 0) record.durationLeft -= step;
    else toRemove.push_back(key);
  }
  // Removed after the walk, so the map never changes under it.
  while (!toRemove.empty()) {
    currentPlayedPool.erase(toRemove.front());
    toRemove.pop_front();
  }
}

// ---- language and volumes ------------------------------------------------------------------

Language AudioHolder::GetLanguage() {
  engine::World* world = engine::World::Current();
  if (!world) return Language::ENGLISH;
  return world->settings().GetInt("LANGUAGE", 0) == 1 ? Language::PUNJABI : Language::ENGLISH;
}

void AudioHolder::SetMixerVolume(const char* parameter, float value) {
  if (mixer) mixer->SetFloat(parameter, engine::Clamp01(1 - value) * engine::kSilenceDb);
}

void AudioHolder::SetMasterVolume(float value) { SetMixerVolume("MasterVolume", value); }
void AudioHolder::SfxVolume(float value) { SetMixerVolume("SfxVolume", value); }
void AudioHolder::AudioVolume(float value) { SetMixerVolume("AudioVolume", value); }

void RegisterAudioHolder(engine::TypeRegistry& r) {
  r.Enum<Language>("Language");
  r.Component<AudioHolder>("AudioHolder")
      .Field("mixer", &AudioHolder::mixer)
      .Field("outputGroup", &AudioHolder::outputGroup)
      .Field("audioData", &AudioHolder::audioData)
      .Method("SetMasterVolume", &AudioHolder::SetMasterVolume)
      .Method("SfxVolume", &AudioHolder::SfxVolume)
      .Method("AudioVolume", &AudioHolder::AudioVolume);
}

}  // namespace quibbo
