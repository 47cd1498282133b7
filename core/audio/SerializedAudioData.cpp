// Picking a recording.
#include "core/audio/SerializedAudioData.h"

#include "core/util/Utils.h"

namespace quibbo {

AudioClipPtr SerializedAudioData::TakeFrom(const SeriazliedAudioLanguagePair& group, int clipIndex) {
  const int count = static_cast<int>(group.clips.size());
  if (clipIndex != -1) {
    // Callers pass indices the library is known to hold; any other is answered with none.
    if (clipIndex < 0 || clipIndex >= count) return nullptr;
    return group.clips[static_cast<std::size_t>(clipIndex)];
  }
  if (!playInSequence) return Utils::Random(group.clips);
  // Whichever group moved the shared cursor last, the step lands inside this group or wraps.
  lastIndex = lastIndex + 1 < count ? lastIndex + 1 : 0;
  return group.clips[static_cast<std::size_t>(lastIndex)];
}

AudioClipPtr SerializedAudioData::GetClip(Language language, int clipIndex) {
  const auto& groups = audios.list;
  if (groups.empty()) return nullptr;
  for (const SeriazliedAudioLanguagePair& g : groups)
    if (g.language == language && !g.clips.empty()) return TakeFrom(g, clipIndex);
  // No recording in that language: any language's will do, so effects need no copies per language.
  std::vector<const SeriazliedAudioLanguagePair*> withClips;
  for (const SeriazliedAudioLanguagePair& g : groups)
    if (!g.clips.empty()) withClips.push_back(&g);
  if (withClips.empty()) return nullptr;
  return TakeFrom(*Utils::Random(withClips), clipIndex);
}

}  // namespace quibbo
