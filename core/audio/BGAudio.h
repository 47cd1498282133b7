// BGAudio: the handle of one background track, given to whoever started it so that it can be
// stopped later. The player keeps the same handle in its list while the track plays or fades.
#pragma once

#include <memory>
#include <string>

#include "core/audio/SerializedAudioData.h"
#include "core/tween/VolumeTween.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace quibbo {

struct BGAudio {
  std::string type;                         // the key
  engine::Ref<engine::AudioSource> source;  // the channel made for the track
  AudioClipPtr clip;
  engine::RoutineHandle playbackRoutine;    // ends a non-repeating track; empty for repeating ones
  engine::Ref<VolumeTween> volumeTween;     // drives the channel's volume
};

}  // namespace quibbo
