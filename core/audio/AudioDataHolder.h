// AudioDataHolder: one audio library, a data asset ("data/audio/*.json", format in
// data/audio_library.md). The audio player indexes its entries by key; nothing else reads it.
// The entries live as long as the asset, and their lastIndex cursors with them.
#pragma once

#include <vector>

#include "core/audio/SerializedAudioData.h"

namespace quibbo {

struct AudiosList {
  std::vector<SerializedAudioData> list;
};

struct AudioDataHolder {
  AudiosList data;
};

}  // namespace quibbo
