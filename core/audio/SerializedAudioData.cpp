// Picking a recording.
#include "core/audio/SerializedAudioData.h"

#include <algorithm>

#include "core/util/Utils.h"

namespace quibbo {

int SerializedAudioData::TakeFrom(const SeriazliedAudioLanguagePair& group, int clipIndex) {
  const int count = static_cast<int>(group.clips.size());
  if (clipIndex != -1) {
    // Callers pass indices the library is known to hold; any other is answered with none.
    return clipIndex < 0 || clipIndex >= count ? -1 : clipIndex;
  }
  if (!playInSequence) return count <= 1 ? 0 : Utils::RandomIndex(count);
  // Whichever group moved the shared cursor last, the step lands inside this group or wraps.
  lastIndex = lastIndex + 1 < count ? lastIndex + 1 : 0;
  return lastIndex;
}

AudioClipPtr SerializedAudioData::Picked(const SeriazliedAudioLanguagePair& group, int clipIndex, ClipPick* picked) {
  const int index = TakeFrom(group, clipIndex);
  if (index < 0) return nullptr;
  if (picked) *picked = {index, group.language};
  return group.clips[static_cast<std::size_t>(index)];
}

AudioClipPtr SerializedAudioData::GetClip(Language language, int clipIndex, ClipPick* picked) {
  const auto& groups = audios.list;
  if (groups.empty()) return nullptr;
  for (const SeriazliedAudioLanguagePair& g : groups)
    if (g.language == language && !g.clips.empty()) return Picked(g, clipIndex, picked);
  // No recording in that language: any language's will do, so effects need no copies per language.
  const int withClips = static_cast<int>(
      std::count_if(groups.begin(), groups.end(), [](const SeriazliedAudioLanguagePair& g) { return !g.clips.empty(); }));
  if (withClips == 0) return nullptr;
  int k = withClips == 1 ? 0 : Utils::RandomIndex(withClips);
  for (const SeriazliedAudioLanguagePair& g : groups)
    if (!g.clips.empty() && k-- == 0) return Picked(g, clipIndex, picked);
  return nullptr;
}

template <class Visit>
void SerializedAudioData::EachPickable(Language language, Visit visit) const {
  const auto& groups = audios.list;
  const auto each = [&visit](const SeriazliedAudioLanguagePair& g) {
    for (const AudioClipPtr& clip : g.clips)
      if (clip) visit(*clip);
  };
  for (const SeriazliedAudioLanguagePair& g : groups)
    if (g.language == language && !g.clips.empty()) return each(g);
  for (const SeriazliedAudioLanguagePair& g : groups) each(g);
}

void SerializedAudioData::DecodeClips(Language language) const {
  EachPickable(language, [](const engine::AudioClip& clip) { clip.Decode(); });
}

void SerializedAudioData::PrepareClips(Language language) const {
  EachPickable(language, [](engine::AudioClip& clip) { clip.Prepare(); });
}

}  // namespace quibbo
