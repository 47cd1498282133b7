// The main menu played by fingers, as a child (and a parent) would: the welcome and the music on
// the first entry, the spoken prompt for an idle child, every piece of scenery and every monster
// answering a tap, a game button that changes the scene once however fast it is pressed, the
// shape picker with its completion marks, the settings kept across a restart of the app, and a
// return to the menu without a second welcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include <unistd.h>

#include "app/GameSetup.h"
#include "app/menu/MainMenuController.h"
#include "app/shell/ShapeProgress.h"
#include "core/ui/screens/MenuScreen.h"
#include "games/tracing/TracingGameScreen.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;
using T = engine::InputEvent::Type;

constexpr float kFrame = 0.05f;
const char* const kMonsters[] = {"Bobo", "Zizi", "Pipa", "Tiko", "Mumu"};

class MainMenuScene : public ::testing::Test {
 protected:
  void SetUp() override {
    settingsPath = fs::temp_directory_path() / ("quibbo_menu_" + std::to_string(::getpid()) + ".json");
    fs::remove(settingsPath);
    StartApp();
  }
  void TearDown() override {
    world.reset();
    fs::remove(settingsPath);
  }

  // A new run of the app: a new world on the same settings file, the menu as the first scene.
  void StartApp() {
    world.reset();
    quibbo::MainMenuController::splashDisplayed = false;
    recorder->ClearLog();
    engine::WorldConfig config;
    config.contentRoot = QUIBBO_CONTENT_DIR;
    config.settingsPath = settingsPath;
    config.seed = 7;
    world = std::make_unique<engine::World>(config);
    world->events().Capture();
    quibbo::SetUpWorld(*world);
    world->input().SetScreenSize({1920, 1080});
    std::vector<std::string> errors;
    ASSERT_TRUE(world->scenes().LoadSceneNow("MainMenu", &errors)) << (errors.empty() ? "" : errors[0]);
    world->scenes().sceneLoaded.push_back([this](engine::Scene&) { ++scenesLoaded; });
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step(kFrame);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
  double Now() const { return world->time().unscaledTime; }

  engine::GameObject* Find(const std::string& path) {
    engine::GameObject* g = test::FindByPath(*world, path);
    if (!g) ADD_FAILURE() << "no object " << path;
    return g;
  }
  Vec2 OnScreen(const std::string& path, Vec2 offset = {}) {
    const engine::Vec3 at = Find(path)->transform().position() + engine::Vec3{offset.x, offset.y, 0};
    return engine::Camera::MainOf(*world)->WorldToScreenPoint(at).xy();
  }
  Vec2 Ui(const std::string& path) { return Find("MainMenu/MainMenuCanvas/" + path)->transform().position().xy(); }

  void Push(T type, int finger, Vec2 at) { world->input().Push({type, finger, at, engine::Key::Unknown}); }
  void Tap(Vec2 at) {
    Push(T::TouchDown, 0, at);
    Step();
    Push(T::TouchUp, 0, at);
    Step();
  }
  void BackKey() {
    world->input().Push({T::KeyDown, 0, {}, engine::Key::Escape});
    Step();
    world->input().Push({T::KeyUp, 0, {}, engine::Key::Escape});
    Step();
  }

  std::vector<engine::AudioRecord> PlaysSince(double t) const {
    std::vector<engine::AudioRecord> out;
    for (const auto& r : recorder->Plays())
      if (r.time >= t - 1e-6) out.push_back(r);
    return out;
  }
  static bool Has(const std::vector<engine::AudioRecord>& plays, const std::string& clip) {
    return std::any_of(plays.begin(), plays.end(), [&](const auto& r) { return r.clip == clip; });
  }
  // The first play of any of `clips` since `t`, or none.
  std::optional<engine::AudioRecord> First(std::initializer_list<const char*> clips, double t = 0) const {
    for (const auto& r : PlaysSince(t))
      for (const char* c : clips)
        if (r.clip == c) return r;
    return std::nullopt;
  }
  float LengthOf(const std::string& asset) {
    auto clip = world->assets().Load<engine::AudioClip>(asset);
    return clip ? clip->length() : 0.f;
  }
  bool Playing(const char* state, const std::string& path) {
    return Find(path)->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
  }
  // The event log's lines of one event that contain `text`.
  int Logged(const char* event, const std::string& text) {
    int n = 0;
    for (const std::string& line : world->events().captured(event)) n += line.find(text) != std::string::npos;
    return n;
  }
  bool MainScreenTakesTouches() { return Find("MainMenu/MainMenuCanvas/Main")->GetComponent<engine::CanvasGroup>()->interactable; }
  float Alpha(const std::string& path) { return Find(path)->GetComponent<engine::CanvasGroup>()->alpha; }

  engine::ScopedAudioBackend audio{std::make_unique<engine::RecordingAudioBackend>()};
  engine::RecordingAudioBackend* recorder = static_cast<engine::RecordingAudioBackend*>(&engine::AudioBackend::Current());
  engine::RecordingPlatform platform;
  fs::path settingsPath;
  std::unique_ptr<engine::World> world;
  int scenesLoaded = 0;
};

TEST_F(MainMenuScene, TheFirstEntryWelcomesWithMusicAt4SecondsThenPromptsAnIdleChildOnlyOnTheMainScreen) {
  // The opener: the splash sound at once, the music 4.2 s in, while the welcome still speaks.
  Step(2);
  ASSERT_TRUE(First({"bg_splash"}));
  EXPECT_LT(First({"bg_splash"})->time, 0.15);
  EXPECT_TRUE(Playing("OpenerAnimation", "MainMenu"));
  StepSeconds(4.5f);
  const auto music = First({"bg_main_menu"});
  ASSERT_TRUE(music);
  EXPECT_NEAR(music->time, 4.2, kFrame * 2.5);
  EXPECT_TRUE(music->loop);
  StepSeconds(2.2f);
  EXPECT_FALSE(Playing("OpenerAnimation", "MainMenu")) << "over after 6.5 s";

  // English: a prelude, then the two intro lines of one voice.
  ASSERT_TRUE(First({"mm_prelude_0", "mm_prelude_2"}));
  StepSeconds(20);
  const auto lastLine = First({"mm_intro_1", "mm_intro_m_1"});
  ASSERT_TRUE(lastLine);
  const bool male = lastLine->clip == "mm_intro_m_1";
  EXPECT_EQ(Has(PlaysSince(0), "mm_intro_0"), !male) << "one voice for both lines";
  const double introEnd = lastLine->time + LengthOf(male ? "audio/voice/en/mm_intro_m_1.ogg" : "audio/voice/en/mm_intro_1.ogg");

  // Five seconds of no tap after the welcome: the prompt, its two lines, then again 5–7 s later.
  const auto prompt = First({"mm_intro_2", "mm_intro_m_2"});
  ASSERT_TRUE(prompt);
  EXPECT_NEAR(prompt->time, introEnd + 5, 0.15);
  EXPECT_TRUE(First({"mm_intro_3", "mm_intro_m_3"}, prompt->time));

  // A tap on a monster stops the prompt and starts the count again.
  const double tapped = Now();
  Tap(OnScreen("MainMenu/World/Monsters/Pipa"));
  StepSeconds(4.5f);
  EXPECT_FALSE(First({"mm_intro_2", "mm_intro_m_2"}, tapped));
  StepSeconds(1);
  EXPECT_TRUE(First({"mm_intro_2", "mm_intro_m_2"}, tapped));

  // With the settings screen open the prompt waits; it comes as soon as the main screen is back.
  Tap(OnScreen("MainMenu/World/Monsters/Pipa"));
  Tap(Ui("Main/Settings"));
  const double opened = Now();
  StepSeconds(9);
  EXPECT_FALSE(First({"mm_intro_2", "mm_intro_m_2"}, opened));
  BackKey();
  const double back = Now();
  Step(3);
  EXPECT_TRUE(First({"mm_intro_2", "mm_intro_m_2"}, back));
}

TEST_F(MainMenuScene, EveryPieceOfSceneryAndEveryMonsterAnswersATap) {
  StepSeconds(7);  // the opener is over
  double t = Now();

  // The sky: night (the wheel turns half a round, the night sky and the temple's lights come),
  // and back to day.
  const Vec2 sky = engine::Camera::MainOf(*world)->WorldToScreenPoint({0, 1.8f, 0}).xy();
  Tap(sky);
  EXPECT_TRUE(Has(PlaysSince(t), "mm_sky_0"));
  StepSeconds(2.2f);
  EXPECT_NEAR(Find("MainMenu/World/SkyPlace/SkyWheel")->transform().localEulerAngles().z, 180, 1);
  EXPECT_NEAR(Find("MainMenu/World/NightSky")->GetComponent<engine::SpriteRenderer>()->color.a, 1, 0.01);
  EXPECT_NEAR(Find("MainMenu/World/TemplePlace/Temple/Body/Lights")->GetComponent<engine::SpriteRenderer>()->color.a, 1, 0.01);
  t = Now();
  Tap(sky);
  StepSeconds(2.2f);
  EXPECT_TRUE(Has(PlaysSince(t), "mm_sky_0"));
  EXPECT_NEAR(Find("MainMenu/World/NightSky")->GetComponent<engine::SpriteRenderer>()->color.a, 0, 0.01);

  // The planet's next look; the tree top's next colour; the temple's bounce.
  auto* planet = Find("MainMenu/World/PlanetPlace/Planet")->GetComponent<engine::SpriteRenderer>();
  const auto look = planet->sprite;
  t = Now();
  Tap(OnScreen("MainMenu/World/PlanetPlace/Planet"));
  EXPECT_TRUE(Has(PlaysSince(t), "mm_planet_0"));
  EXPECT_NE(planet->sprite, look);

  auto* crown = Find("MainMenu/World/TreePlace/Tree/TreeTop")->GetComponent<engine::SpriteRenderer>();
  const engine::Color green = crown->color;
  t = Now();
  Tap(OnScreen("MainMenu/World/TreePlace/Tree/TreeTop", {0, 0.6f}));
  StepSeconds(0.8f);
  EXPECT_TRUE(Has(PlaysSince(t), "mm_treetop_0"));
  EXPECT_FALSE(crown->color == green);

  t = Now();
  Tap(OnScreen("MainMenu/World/TemplePlace/Temple"));
  EXPECT_TRUE(Has(PlaysSince(t), "mm_temple_0"));
  EXPECT_TRUE(Playing("Animation", "MainMenu/World/TemplePlace/Temple"));

  // The doorman waves and says his two lines, one after the other.
  t = Now();
  Tap(OnScreen("MainMenu/World/DoormanPlace/Doorman"));
  EXPECT_TRUE(Playing("Animation", "MainMenu/World/DoormanPlace/Doorman"));
  StepSeconds(LengthOf("audio/voice/en/mm_doorman_0.ogg") + 0.2f);
  const auto first = First({"mm_doorman_0"}, t), second = First({"mm_doorman_2_0"}, t);
  ASSERT_TRUE(first && second);
  EXPECT_NEAR(second->time - first->time, LengthOf("audio/voice/en/mm_doorman_0.ogg"), 0.1);

  // The UFO: a tap calls it down onto its pad; once landed it answers taps itself.
  t = Now();
  Tap(OnScreen("MainMenu/World/UfoPlace/Ufo"));
  EXPECT_TRUE(Has(PlaysSince(t), "mm_ufo_0"));
  StepSeconds(2.5f);
  engine::GameObject* ufo = Find("MainMenu/World/UfoPad/Spot/Ufo");
  ASSERT_NE(ufo, nullptr);
  const engine::Vec3 spot = Find("MainMenu/World/UfoPad/Spot")->transform().position();
  EXPECT_NEAR(ufo->transform().position().x, spot.x, 0.01);
  EXPECT_NEAR(ufo->transform().position().y, spot.y, 0.01);
  t = Now();
  Tap(OnScreen("MainMenu/World/UfoPad/Spot/Ufo"));
  EXPECT_TRUE(Has(PlaysSince(t), "mm_ufo_0"));
  EXPECT_TRUE(Playing("Animation", "MainMenu/World/UfoPad/Spot/Ufo"));

  // All five monsters jump with a sound; a second quick tap starts nothing new.
  for (const char* name : kMonsters) {
    const std::string path = std::string("MainMenu/World/Monsters/") + name;
    t = Now();
    Tap(OnScreen(path));
    EXPECT_TRUE(Playing("Animation", path)) << name;
    EXPECT_EQ(PlaysSince(t).size(), 1u) << name;
    const double again = Now();
    Tap(OnScreen(path));
    EXPECT_TRUE(PlaysSince(again).empty()) << name << ": busy while it jumps";
  }
}

TEST_F(MainMenuScene, AGameButtonPressedTwiceChangesTheSceneOnceAndTheMenuComesBackWithoutAWelcome) {
  StepSeconds(7);
  quibbo::ShapeProgress::SetShapePPState(world->settings(), "t_upper_a", true);  // traced in this run
  Tap(Ui("Main/Games/Memory"));
  EXPECT_TRUE(Has(PlaysSince(0), "button_click_0"));
  EXPECT_FALSE(MainScreenTakesTouches());
  Tap(Ui("Main/Games/Memory"));
  StepSeconds(3);
  EXPECT_EQ(world->scenes().activeSceneName(), "MemoryMinigame");
  EXPECT_EQ(scenesLoaded, 1);
  EXPECT_EQ(Logged("scene", "\"MemoryMinigame\""), 1);

  // Back to the menu: the opener's last frame, no second welcome; the menu's music again, at
  // once; the app manager of the first start stays, and the progress of this run with it.
  StepSeconds(2);  // the game has dealt
  const double back = Now();
  Tap(Find("MemoryCanvas/MemoryScreen/Home")->transform().position().xy());
  StepSeconds(3);
  ASSERT_EQ(world->scenes().activeSceneName(), "MainMenu");
  EXPECT_EQ(scenesLoaded, 2);
  EXPECT_EQ(Logged("scene", "\"MainMenu\""), 2) << "the first start and the return";
  const auto plays = PlaysSince(back);
  for (const char* welcome : {"bg_splash", "mm_prelude_0", "mm_prelude_2", "mm_intro_0", "mm_intro_m_0"})
    EXPECT_FALSE(Has(plays, welcome)) << welcome;
  const auto music = First({"bg_main_menu"}, back);
  ASSERT_TRUE(music);
  EXPECT_LT(music->time - back, 1.5);
  EXPECT_TRUE(quibbo::ShapeProgress::GetShapePPState(world->settings(), "t_upper_a"));
  EXPECT_TRUE(MainScreenTakesTouches());
}

TEST_F(MainMenuScene, ThePickerShowsOneGroupWithItsCompletionMarksAndATileStartsTracing) {
  StepSeconds(7);
  quibbo::ShapeProgress::SetShapePPState(world->settings(), "t_upper_b", true);
  Tap(Ui("Main/Games/Tracing"));
  StepSeconds(0.5f);
  EXPECT_NEAR(Alpha("MainMenu/MainMenuCanvas/ShapePicker"), 1, 0.01);

  engine::GameObject* tiles = Find("MainMenu/MainMenuCanvas/ShapePicker/Panel/Tiles");
  auto shown = [&] {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : tiles->transform().children())
      if (t->gameObject().activeSelf()) out.push_back(&t->gameObject());
    return out;
  };
  std::vector<engine::GameObject*> letters = shown();
  ASSERT_EQ(letters.size(), 52u);
  // Each tile shows its own shape's picture; only the traced one carries the mark.
  auto icon = [](engine::GameObject* tile) { return tile->transform().Find("Art/Icon")->gameObject().GetComponent<engine::Image>()->sprite; };
  auto marked = [](engine::GameObject* tile) { return tile->transform().Find("Complete")->gameObject().activeSelf(); };
  EXPECT_NE(icon(letters[0]), nullptr);
  EXPECT_NE(icon(letters[0]), icon(letters[1]));
  EXPECT_FALSE(marked(letters[0]));
  EXPECT_TRUE(marked(letters[1]));

  Tap(Ui("ShapePicker/Panel/Groups/Numbers"));
  EXPECT_EQ(shown().size(), 10u);
  Tap(Ui("ShapePicker/Panel/Groups/Shapes"));
  EXPECT_EQ(shown().size(), 12u);

  // The back key closes it; a tile of a group opened again starts the tracing game.
  BackKey();
  StepSeconds(0.5f);
  EXPECT_NEAR(Alpha("MainMenu/MainMenuCanvas/ShapePicker"), 0, 0.01);
  EXPECT_TRUE(MainScreenTakesTouches());
  Tap(Ui("Main/Games/Tracing"));
  StepSeconds(0.5f);
  Tap(Ui("ShapePicker/Panel/Groups/Numbers"));
  Tap(shown()[3]->transform().position().xy());
  EXPECT_FALSE(MainScreenTakesTouches()) << "the launch switched the menu off";
  StepSeconds(3);
  EXPECT_EQ(world->scenes().activeSceneName(), "TracingMinigame");
  EXPECT_EQ(quibbo::TracingGameScreen::TAG_TO_LOAD, "Number");
  EXPECT_EQ(Logged("scene", "\"TracingMinigame\""), 1);
}

TEST_F(MainMenuScene, SettingsAreKeptAcrossARestartOfTheApp) {
  StepSeconds(7);
  Tap(Ui("Main/Settings"));
  StepSeconds(0.5f);
  Tap(Ui("Settings/Panel/Sound"));
  Tap(Ui("Settings/Panel/Language"));
  Step(2);
  EXPECT_EQ(world->settings().GetInt("MASTER_AUDIO", 1), 0);
  EXPECT_EQ(world->settings().GetInt("LANGUAGE", 0), 1);
  // The sound switch silences what plays from now on.
  const double muted = Now();
  BackKey();
  Tap(OnScreen("MainMenu/World/Monsters/Zizi"));
  const auto heart = First({"vfx_hearts_0"}, muted);
  ASSERT_TRUE(heart);
  EXPECT_EQ(heart->volume, 0);

  StartApp();
  EXPECT_TRUE(Find("MainMenu/MainMenuCanvas/Settings/Panel/Sound/Off")->activeSelf());
  EXPECT_FALSE(Find("MainMenu/MainMenuCanvas/Settings/Panel/Sound/On")->activeSelf());
  EXPECT_TRUE(Find("MainMenu/MainMenuCanvas/Settings/Panel/Language/Punjabi")->activeSelf());
  // The welcome in Punjabi: no prelude, the intro after the longer pause.
  StepSeconds(12);
  EXPECT_FALSE(First({"mm_prelude_0", "mm_prelude_1", "mm_prelude_2"}));
  const auto intro = First({"mm_intro_0"});
  ASSERT_TRUE(intro);
  EXPECT_GT(intro->time, 5);
}

TEST_F(MainMenuScene, TheAboutScreenMailsSharesAndOpensOnlyItsTwoPagesAndClosesWithTheBackKey) {
  StepSeconds(7);
  Tap(Ui("Main/About"));
  StepSeconds(0.5f);
  EXPECT_NEAR(Alpha("MainMenu/MainMenuCanvas/AboutUs"), 1, 0.01);
  for (const char* button : {"Teachers", "Feedback", "Share", "MakerPage", "AppPage"}) Tap(Ui(std::string("AboutUs/Panel/") + button));
  ASSERT_EQ(platform.urls.size(), 4u);
  EXPECT_EQ(platform.urls[0].rfind("mailto:teachers@", 0), 0u);
  EXPECT_NE(platform.urls[0].find("?subject=Education&body="), std::string::npos);
  EXPECT_EQ(platform.urls[1].rfind("mailto:feedback@", 0), 0u);
  EXPECT_EQ(platform.urls[2].rfind("https://", 0), 0u);
  EXPECT_EQ(platform.shares.size(), 1u);
  EXPECT_EQ(Logged("url", "mailto:"), 2);
  EXPECT_EQ(Logged("url", "https://"), 3) << "the two pages and the shared store link";

  // Nothing behind the open screen answers; the back key closes it.
  const double t = Now();
  Tap(OnScreen("MainMenu/World/Monsters/Tiko"));
  EXPECT_FALSE(Has(PlaysSince(t), "vfx_star_0"));
  BackKey();
  StepSeconds(0.5f);
  EXPECT_NEAR(Alpha("MainMenu/MainMenuCanvas/AboutUs"), 0, 0.01);
  Tap(OnScreen("MainMenu/World/Monsters/Tiko"));
  EXPECT_TRUE(Has(PlaysSince(t), "vfx_star_0"));

  // On the main screen the back key is heard and leaves the menu as it is.
  const double back = Now();
  BackKey();
  EXPECT_TRUE(Has(PlaysSince(back), "menu_back_0"));
  EXPECT_TRUE(MainScreenTakesTouches());
  EXPECT_EQ(world->scenes().activeSceneName(), "MainMenu");
}

}  // namespace
