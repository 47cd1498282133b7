// UI sounds through the app-wide audio player.
#include "core/ui/UiSound.h"

namespace quibbo {

void PlayUiSound(const std::string& key) {
  if (key.empty()) return;
  // AUDIO-PLAYER: wired to AudioHolder::PlaySelfSfxOneShotTracked once the player lands.
}

}  // namespace quibbo
