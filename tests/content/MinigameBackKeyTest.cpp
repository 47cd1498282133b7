// The back key leaves every minigame for the main menu, as the home button does: a child (or a
// phone's back gesture) must never be stuck in a game.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSetup.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

class MinigameBackKey : public ::testing::TestWithParam<const char*> {};

TEST_P(MinigameBackKey, LeavesForTheMainMenu) {
  test::TestWorld w;
  quibbo::SetUpWorld(*w);
  w->input().SetScreenSize({1024, 768});
  std::vector<std::string> errors;
  ASSERT_TRUE(w->scenes().LoadSceneNow(GetParam(), &errors)) << (errors.empty() ? "" : errors[0]);
  w.Step(10);
  ASSERT_EQ(w->activeScene().name(), GetParam());
  w->input().Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Escape});
  // The fader loads the menu in the background: how many frames that takes is the machine's.
  for (int i = 0; i < 2000 && w->activeScene().name() != "MainMenu"; ++i) w.Step();
  EXPECT_EQ(w->activeScene().name(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(EveryGame, MinigameBackKey,
                         ::testing::Values("TracingMinigame", "MatchingMinigame", "MemoryMinigame", "ColoringMinigame"));

}  // namespace
