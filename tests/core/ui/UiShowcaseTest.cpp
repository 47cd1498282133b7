// The showcase scene as the game loads it: every reference and binding in it resolves, the back
// key goes where the open screens say, and a reload through the fader keeps one of each app-wide
// object.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "core/audio/AudioHolder.h"
#include "core/ui/transitions/FadeScreen.h"
#include "core/ui/screens/GameContentManager.h"
#include "core/ui/screens/MenuController.h"
#include "core/ui/controls/OptionToggle.h"
#include "core/ui/transitions/ZevedazGenericMenuController.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/scene/SceneManager.h"
#include "support/TestWorld.h"

namespace {

using Strings = std::vector<std::string>;

// Loads the real scene through the game's own setup, so a broken reference or binding in the scene
// data fails here in SetUp, before any test body runs.
struct Showcase : ::testing::Test {
  // Declared before the world, so it is in place when the world is created and is destroyed only
  // after it.
  engine::ScopedAudioBackend backend{std::make_unique<engine::RecordingAudioBackend>()};
  test::TestWorld w;
  quibbo::ZevedazGenericMenuController* menu = nullptr;

  // A fatal failure here skips the test body, so tests may use menu without checking it. The load
  // errors are printed with the failure, and one frame passes before the menu is looked up.
  void SetUp() override {
    quibbo::SetUpWorld(*w);
    std::vector<std::string> errors;
    ASSERT_TRUE(w->scenes().LoadSceneNow("UiShowcase", &errors)) << ::testing::PrintToString(errors);
    w.Step();
    menu = w->FindObjectOfType<quibbo::ZevedazGenericMenuController>();
    ASSERT_NE(menu, nullptr);
  }
  Strings Played() const {
    Strings out;
    // The cast holds because the fixture installed a recording backend as the current one; with
    // another backend it would be undefined behavior.
    for (const auto& r : static_cast<engine::RecordingAudioBackend&>(engine::AudioBackend::Current()).Plays())
      out.push_back(r.clip);
    return out;
  }
  void Back() {
    w->input().Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Escape});
    w->input().Push({engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::Escape});
    w.Step();
  }
  // Needs at least one open screen, since back() on an empty stack is undefined.
  std::string Top() const { return menu->screensStack.back()->gameObject().name(); }
};

TEST_F(Showcase, TheBackKeyClosesWhatIsOpen) {
  ASSERT_EQ(menu->screensStack.size(), 1u);
  EXPECT_EQ(Top(), "Home");
  // Loading the scene may already have played sounds, so the test compares against the count taken
  // here instead of expecting an empty log.
  const std::size_t before = Played().size();
  Back();  // the home screen: only the sound
  ASSERT_EQ(Played().size(), before + 1);
  // rfind with position 0 can match only at the start, which makes this a prefix test: the clip's
  // name may go on after the key.
  EXPECT_EQ(Played().back().rfind("menu_back", 0), 0u) << Played().back();

  menu->OpenScreenOn(&menu->transform().Find("Options")->gameObject());
  EXPECT_EQ(Top(), "Options");
  w.Step(3);
  Back();
  EXPECT_EQ(Top(), "Home");
  EXPECT_TRUE(w->settings().HasKey("MASTER_AUDIO")) << "the option switches wrote their defaults";
  EXPECT_TRUE(w->settings().HasKey("LANGUAGE"));
}

TEST_F(Showcase, AReloadThroughTheFaderKeepsOneOfEachAppWideObject) {
  // These pointers are kept for comparing identity after the reload: the same addresses mean the
  // first objects survived and the new scene's copies did not take over.
  auto* fader = quibbo::FadeScreen::instance.Get();
  auto* content = quibbo::GameContentManager::instance.Get();
  auto* audio = quibbo::AudioHolder::instance.Get();
  ASSERT_TRUE(fader && content && audio);
  // The reload destroys the menu, after which the raw pointer must not be used. The Ref turns
  // false instead of dangling, so it can be tested safely, and the new menu is looked up afresh.
  const engine::Ref<quibbo::ZevedazGenericMenuController> first(menu);
  menu->LoadSceneFromData("UiShowcase");
  w.Step(20);  // 2 s: faded in, loaded, faded out
  EXPECT_EQ(quibbo::FadeScreen::instance.Get(), fader);
  EXPECT_EQ(quibbo::GameContentManager::instance.Get(), content);
  EXPECT_EQ(quibbo::AudioHolder::instance.Get(), audio);
  int faders = 0;
  // Looking at the instance alone would miss a second fader that stayed alive, so the roots of the
  // persistent scene are counted as well.
  for (engine::Transform* r : w->persistentScene().roots()) faders += r->gameObject().GetComponent<quibbo::FadeScreen>() != nullptr;
  EXPECT_EQ(faders, 1) << "the reloaded scene's copy destroyed itself";
  EXPECT_FALSE(first) << "the scene was replaced";
  EXPECT_NE(w->FindObjectOfType<quibbo::ZevedazGenericMenuController>(), nullptr);
  EXPECT_EQ(fader->loadingScreen->playbackDirection, quibbo::PlaybackDirection::BACKWARD) << "the overlay went away";
}

}  // namespace
