// SerializedAudioData: one entry of an audio library — the recordings of one key, grouped by
// language — and the rule that picks one recording for a language and an optional index.
//
// Which recording GetClip(language, clipIndex) yields:
//
// | group found                       | clipIndex | result                                     |
// |-----------------------------------|-----------|--------------------------------------------|
// | first group of exactly `language` | k >= 0    | clips[k] (none when the group has no k)    |
// | with clips                        | -1        | playInSequence: lastIndex + 1, wrapping to |
// |                                   |           | 0, then clips[lastIndex]; else a random one|
// | none: a random group with clips,  | as above  | as above, from that group                  |
// | whatever its language             |           |                                            |
// | no group has clips                | any       | none                                       |
//
// `lastIndex` belongs to the entry, not to a group: all languages share one cursor. It is not
// saved and starts at 0 with the app, so the first sequential pick of a group of two or more is
// its second clip.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio/Language.h"
#include "engine/audio/AudioClip.h"

namespace quibbo {

using AudioClipPtr = std::shared_ptr<engine::AudioClip>;

// The recordings of one entry in one language.
struct SeriazliedAudioLanguagePair {
  std::string _name;  // authoring label: the language's name
  Language language = Language::NONE;
  std::vector<AudioClipPtr> clips;  // may be empty
};

struct SeriazliedAudioLanguagePairsCollection {
  std::vector<SeriazliedAudioLanguagePair> list;
};

// Which recording a pick took: its index in its group and the group's language.
struct ClipPick {
  int index = -1;
  Language language = Language::NONE;
};

struct SerializedAudioData {
  std::string id;                // the key callers ask for
  bool playInSequence = true;    // for clipIndex -1: cycle in order (true) or pick at random
  float repeatThreshold = 0.2f;  // replay guard: fraction of the tracked time before a restart
  SeriazliedAudioLanguagePairsCollection audios;
  int lastIndex = 0;             // cursor of the sequential cycle, shared by all languages

  // One recording, or none; may advance lastIndex. `language` is compared as it is: NONE
  // matches only a group filed under NONE. `picked`, when given, learns which recording it was.
  AudioClipPtr GetClip(Language language, int clipIndex, ClipPick* picked = nullptr);
  // Decodes every recording GetClip may pick for `language`, so that playing it later decodes
  // nothing in its frame.
  void DecodeClips(Language language) const;
  // The same recordings, queued to be decoded in the background after the next drawn frame
  // (engine/audio/AudioClip.h): for sounds a tap plays at once.
  void PrepareClips(Language language) const;

 private:
  // Calls `visit(clip)` for every recording GetClip may pick for `language`.
  template <class Visit>
  void EachPickable(Language language, Visit visit) const;
  // The index in `group` to play, or -1 for none.
  int TakeFrom(const SeriazliedAudioLanguagePair& group, int clipIndex);
  AudioClipPtr Picked(const SeriazliedAudioLanguagePair& group, int clipIndex, ClipPick* picked);
};

}  // namespace quibbo
