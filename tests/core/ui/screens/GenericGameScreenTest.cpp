// GenericGameScreen: the menu music fades as a minigame comes up; closing the minigame goes back
// to the main menu and fades the game's own track.
#include <gtest/gtest.h>

#include "core/audio/BGAudio.h"
#include "core/ui/screens/GenericGameScreen.h"
#include "core/ui/transitions/ZevedazGenericMenuController.h"
#include "engine/scene/SceneManager.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

TEST(GenericGameScreen, ComingUpAndLeaving) {
  test::ScreenTestWorld s{test::ScreenTestContent()};
  s.w->scenes().SetBuildList({"MainMenu"});
  quibbo::AudioHolder* audio = s.player;
  audio->PlayBGAudio("bg_main_menu", true, 0.35f, 0.6f, quibbo::Language::NONE, -1);

  s.Build(R"({ "objects": [ { "name": "GameCanvas", "components": [ { "type": "ZevedazGenericMenuController" } ],
                 "children": [ { "name": "Game", "components": [
                   { "type": "GenericGameScreen", "default": true, "bgAudioType": "bg_game" } ] } ] } ] })");
  auto* game = s.Get<quibbo::GenericGameScreen>("Game");
  EXPECT_FLOAT_EQ(game->bgAudioVolume, 0.5f);
  EXPECT_TRUE(audio->IsBGAudioPlaying("bg_main_menu")) << "fading out";
  s.w.Step(5);  // 0.5 s: past the 0.4 s fade
  EXPECT_FALSE(audio->IsBGAudioPlaying("bg_main_menu"));

  // The minigame starts its own track as it loads its content.
  game->bgAudio = audio->PlayBGAudio(game->bgAudioType, true, game->bgAudioVolume, 0.6f, quibbo::Language::NONE, -1);
  s.Get<quibbo::ZevedazGenericMenuController>("GameCanvas")->CloseCurrentScreen();
  EXPECT_TRUE(s.Get<quibbo::ZevedazGenericMenuController>("GameCanvas")->screensStack.empty());
  EXPECT_FLOAT_EQ(game->bgAudio->volumeTween->playbackTime, 0.5f);
  s.w.Step(2);  // 0.2 s
  EXPECT_NE(s.w->scenes().activeSceneName(), "MainMenu");
  EXPECT_TRUE(audio->IsBGAudioPlaying("bg_game"));
  s.w.Step(2);  // 0.4 s: past the 0.3 s delay
  EXPECT_EQ(s.w->scenes().activeSceneName(), "MainMenu");
  s.w.Step(2);
  EXPECT_FALSE(audio->IsBGAudioPlaying("bg_game"));
}

}  // namespace
