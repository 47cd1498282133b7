// GenericGameScreen: the menu music out, and back to the main menu when closed.
#include "core/ui/screens/GenericGameScreen.h"

#include "core/audio/AudioHolder.h"
#include "core/ui/screens/MenuController.h"
#include "core/util/Utils.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {
namespace {
constexpr const char* kMenuMusic = "bg_main_menu";
constexpr float kMenuMusicFadeSeconds = 0.4f;
constexpr float kBackToMenuDelaySeconds = 0.3f;
constexpr float kOwnMusicFadeSeconds = 0.5f;
}  // namespace

void GenericGameScreen::Awake() {
  MenuScreen::Awake();
  // The menu track is stopped only if it is playing, so a game screen can also come up without the
  // menu before it.
  if (AudioHolder* player = AudioHolder::instance.Get(); player && player->IsBGAudioPlaying(kMenuMusic))
    player->StopBGAudio(kMenuMusic, kMenuMusicFadeSeconds);
}

void GenericGameScreen::Close() {
  MenuScreen::Close();
  // The controller only schedules the load here, so the rest of Close still runs. Without a
  // controller the screen closes but no scene is requested.
  if (MenuController* c = menuController.Get()) c->LoadScene(Utils::Constants::MAIN_MENU_SCENE, kBackToMenuDelaySeconds);
  // This fade lasts 0.2 s longer than the delay above, so it is not yet complete when the main
  // menu is due to load.
  if (AudioHolder* player = AudioHolder::instance.Get()) player->StopBGAudio(bgAudio, kOwnMusicFadeSeconds);
}

void RegisterGenericGameScreen(engine::TypeRegistry& r) {
  r.Component<GenericGameScreen, MenuScreen>("GenericGameScreen")
      .Field("bgAudioType", &GenericGameScreen::bgAudioType)
      .Field("bgAudioVolume", &GenericGameScreen::bgAudioVolume);
}

}  // namespace quibbo
