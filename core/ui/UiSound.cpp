// UI sounds through the app-wide audio player.
#include "core/ui/UiSound.h"

#include "core/audio/AudioHolder.h"

namespace quibbo {

void PlayUiSound(const std::string& key) {
  if (key.empty()) return;
  if (AudioHolder* player = AudioHolder::instance.Get()) player->PlaySelfSfxOneShotTracked(key, 1, Language::NONE, -1);
}

}  // namespace quibbo
