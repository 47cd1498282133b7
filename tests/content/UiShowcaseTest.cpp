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

struct Showcase : ::testing::Test {
  engine::ScopedAudioBackend backend{std::make_unique<engine::RecordingAudioBackend>()};
  test::TestWorld w;
  quibbo::ZevedazGenericMenuController* menu = nullptr;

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
    for (const auto& r : static_cast<engine::RecordingAudioBackend&>(engine::AudioBackend::Current()).Plays())
      out.push_back(r.clip);
    return out;
  }
  void Back() {
    w->input().Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Escape});
    w->input().Push({engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::Escape});
    w.Step();
  }
  std::string Top() const { return menu->screensStack.back()->gameObject().name(); }
  engine::Vec2 OnScreen(const char* path) const {
    return menu->transform().Find(path)->position().xy();
  }
  void Tap(engine::Vec2 at, float frame = test::TestWorld::kFrame) {
    w->input().Push({engine::InputEvent::Type::TouchDown, 0, at, engine::Key::Unknown});
    w.Step(1, frame);
    w->input().Push({engine::InputEvent::Type::TouchUp, 0, at, engine::Key::Unknown});
    w.Step(1, frame);
  }
};

TEST_F(Showcase, TheBackKeyClosesWhatIsOpen) {
  ASSERT_EQ(menu->screensStack.size(), 1u);
  EXPECT_EQ(Top(), "Home");
  const std::size_t before = Played().size();
  Back();  // the home screen: only the sound
  ASSERT_EQ(Played().size(), before + 1);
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
  auto* fader = quibbo::FadeScreen::instance.Get();
  auto* content = quibbo::GameContentManager::instance.Get();
  auto* audio = quibbo::AudioHolder::instance.Get();
  ASSERT_TRUE(fader && content && audio);
  const engine::Ref<quibbo::ZevedazGenericMenuController> first(menu);
  menu->LoadSceneFromData("UiShowcase");
  w.Step(20);  // 2 s: faded in, loaded, faded out
  EXPECT_EQ(quibbo::FadeScreen::instance.Get(), fader);
  EXPECT_EQ(quibbo::GameContentManager::instance.Get(), content);
  EXPECT_EQ(quibbo::AudioHolder::instance.Get(), audio);
  int faders = 0;
  for (engine::Transform* r : w->persistentScene().roots()) faders += r->gameObject().GetComponent<quibbo::FadeScreen>() != nullptr;
  EXPECT_EQ(faders, 1) << "the reloaded scene's copy destroyed itself";
  EXPECT_FALSE(first) << "the scene was replaced";
  EXPECT_NE(w->FindObjectOfType<quibbo::ZevedazGenericMenuController>(), nullptr);
  EXPECT_EQ(fader->loadingScreen->playbackDirection, quibbo::PlaybackDirection::BACKWARD) << "the overlay went away";
}

// What `--events` writes for a tap on the reload button: the tap, the click it plays, and the
// scene once the fader has loaded it again, each with its frame and real time.
TEST_F(Showcase, TheEventLogTellsTheTapTheSoundAndTheSceneChange) {
  w->events().Capture();
  Tap(OnScreen("Home/Panel/Reload"));
  w.Step(20);
  EXPECT_EQ(w->events().captured(), (Strings{
      R"({"t":0.2,"frame":2,"event":"tap","object":"Reload"})",
      R"({"t":0.3,"frame":3,"event":"audio","key":"button_click","clip":0,"language":"none","channel":"Audio","volume":1.0})",
      R"({"t":1.0,"frame":10,"event":"scene","name":"UiShowcase"})",
  }));
}

// A child's flurry of taps on the reload button: the first starts the change, the overlay takes
// the rest, and the scene is loaded once.
TEST_F(Showcase, EightTapsOnReloadInAQuarterSecondReloadOnce) {
  w->events().Capture();
  for (int i = 0; i < 8; ++i) Tap(OnScreen("Home/Panel/Reload"), 1.f / 64);
  w.Step(20);
  EXPECT_EQ(w->events().captured("scene").size(), 1u);
  const Strings taps = w->events().captured("tap");
  ASSERT_EQ(taps.size(), 8u);
  EXPECT_NE(taps[0].find("\"Reload\""), std::string::npos) << taps[0];
  for (std::size_t i = 1; i < taps.size(); ++i) EXPECT_NE(taps[i].find("\"Shade\""), std::string::npos) << taps[i];
  // Once the overlay goes, the new scene's button answers again.
  menu = w->FindObjectOfType<quibbo::ZevedazGenericMenuController>();
  ASSERT_NE(menu, nullptr);
  Tap(OnScreen("Home/Panel/Reload"));
  w.Step(20);
  EXPECT_EQ(w->events().captured("scene").size(), 2u);
}

}  // namespace
