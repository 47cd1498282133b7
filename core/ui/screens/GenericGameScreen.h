// GenericGameScreen: the base of the four minigame screens. Coming up, it fades the main menu's
// music out over 0.4 s; closing (the back key or the home button, through the controller's
// CloseCurrentScreen) it asks for "MainMenu" after 0.3 s and fades its own track out over 0.5 s.
// Each minigame screen starts `bgAudio` itself, when it is empty, as it loads its content:
// PlayBGAudio(bgAudioType, repeat, bgAudioVolume, fade-in 0.6 s).
#pragma once

#include <memory>
#include <string>

#include "core/ui/screens/MenuScreen.h"

namespace quibbo {

struct BGAudio;

class GenericGameScreen : public MenuScreen {
 public:
  std::string bgAudioType;
  float bgAudioVolume = 0.5f;
  std::shared_ptr<BGAudio> bgAudio;

  void Awake() override;
  void Close() override;
};

void RegisterGenericGameScreen(engine::TypeRegistry& registry);

}  // namespace quibbo
