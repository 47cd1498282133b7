// UiSound: the one way UI pieces (screens on back, buttons, toggles) play their sound keys: once,
// on the audio player's own channel, at full volume, in the current narration language.
#pragma once

#include <string>

namespace quibbo {

// Nothing for an empty key or without an audio player.
void PlayUiSound(const std::string& key);

}  // namespace quibbo
