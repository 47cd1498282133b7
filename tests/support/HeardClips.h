// HeardClips: the clips a recording audio backend has played since a given play, in order — what
// the whole-game tests compare with the sounds a child should hear.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"

namespace test {

inline std::vector<std::string> ClipsSince(const engine::RecordingAudioBackend& recorder, std::size_t from) {
  std::vector<std::string> out;
  const auto plays = recorder.Plays();
  for (std::size_t i = from; i < plays.size(); ++i) out.push_back(plays[i].clip);
  return out;
}

}  // namespace test
