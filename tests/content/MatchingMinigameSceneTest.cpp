// The feeding game played by a finger, as a child would: press on a food, drag it, let go over a
// monster or its speech bubble. The test looks at the scene (where things stand, what shows,
// what sounds) and touches the game only through the engine's input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameSetup.h"
#include "core/tween/AlphaTween.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "games/feeding/DialoguePopupController.h"
#include "games/feeding/FruitController.h"
#include "games/feeding/MatchingAppMonsterController.h"
#include "games/feeding/MatchingMinigameScreen.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using T = engine::InputEvent::Type;

constexpr int kFoodPlaces = 6;

class MatchingMinigameScene : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder = static_cast<engine::RecordingAudioBackend*>(&engine::AudioBackend::Current());
    quibbo::SetUpWorld(*w);
    w->input().SetScreenSize({1024, 768});
    w->events().Capture();
    std::vector<std::string> errors;
    ASSERT_TRUE(w->scenes().LoadSceneNow("MatchingMinigame", &errors)) << (errors.empty() ? "" : errors[0]);
    w.Step();
    screen = w->FindObjectOfType<quibbo::MatchingMinigameScreen>();
    bubble = w->FindObjectOfType<quibbo::DialoguePopupController>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(bubble, nullptr);
  }

  engine::Transform& Root(const char* name) {
    for (engine::Transform* t : w->activeScene().roots())
      if (t->gameObject().name() == name) return *t;
    ADD_FAILURE() << "no object " << name;
    return w.Make(name)->transform();
  }
  template <class C>
  std::vector<C*> Under(const char* root) {
    std::vector<C*> out;
    for (engine::Transform* t : Root(root).children())
      if (C* c = t->gameObject().GetComponent<C>(); c && t->gameObject().activeInHierarchy()) out.push_back(c);
    return out;
  }
  // The foods a finger can pick up: on the table, not eaten.
  std::vector<quibbo::FruitController*> OnTable() {
    std::vector<quibbo::FruitController*> out;
    for (auto* f : Under<quibbo::FruitController>("Foods"))
      if (f->collider() && f->collider()->enabled()) out.push_back(f);
    return out;
  }
  quibbo::FruitController* Wanted() {
    auto* shown = bubble->assignedItem.Get();
    if (!shown || !bubble->opened) return nullptr;
    for (auto* f : OnTable())
      if (f->id == shown->id) return f;
    return nullptr;
  }
  // The monster the bubble points at.
  quibbo::MatchingAppMonsterController* Hungry() {
    quibbo::MatchingAppMonsterController* best = nullptr;
    for (auto* m : Under<quibbo::MatchingAppMonsterController>("Monsters"))
      if (!best || std::abs(m->transform().position().x - bubble->transform().position().x) <
                       std::abs(best->transform().position().x - bubble->transform().position().x))
        best = m;
    return best;
  }
  // The sad eyes cover the open ones (which the idle clip keeps switching), the mouth is swapped.
  static bool Sad(quibbo::MatchingAppMonsterController& m) {
    return m.transform().Find("Rig/EyesSad")->gameObject().activeSelf() &&
           m.transform().Find("Rig/MouthSad")->gameObject().activeSelf() &&
           !m.transform().Find("Rig/Mouth")->gameObject().activeSelf();
  }
  Vec2 OnScreen(Vec3 world) { return engine::Camera::MainOf(*w)->WorldToScreenPoint(world).xy(); }

  // Press on `food`, drag it in small moves to `to` (world), hold there until the lagging food has
  // caught up, and let go.
  void Drag(quibbo::FruitController& food, Vec3 to, int holdFrames = 20) {
    const Vec2 from = OnScreen(food.transform().position());
    const Vec2 end = OnScreen(to);
    w->input().Push({T::TouchDown, 0, from, engine::Key::Unknown});
    w.Step();
    for (int i = 1; i <= 6; ++i) {
      w->input().Push({T::TouchMove, 0, from + (end - from) * (i / 6.f), engine::Key::Unknown});
      w.Step();
    }
    w.Step(holdFrames);
    w->input().Push({T::TouchUp, 0, end, engine::Key::Unknown});
    w.Step(2);
  }
  // Steps until the bubble shows a wish; false after `seconds`.
  bool WaitForWish(float seconds = 15) {
    for (float t = 0; t < seconds; t += test::TestWorld::kFrame) {
      if (Wanted()) return true;
      w.Step();
    }
    return false;
  }
  int Count(const std::string& clipPrefix) const {
    int n = 0;
    for (const auto& r : recorder->Plays())
      if (r.clip.rfind(clipPrefix, 0) == 0) ++n;
    return n;
  }
  // Lines of the event log of one kind that hold every one of `parts`.
  int Logged(const std::string& event, std::initializer_list<std::string> parts) {
    int n = 0;
    for (const std::string& line : w->events().captured(event)) {
      bool all = true;
      for (const std::string& p : parts) all = all && line.find(p) != std::string::npos;
      n += all;
    }
    return n;
  }
  static std::string Key(const std::string& key) { return "\"key\":\"" + key + "\""; }
  static float Alpha(quibbo::FruitController& f) { return f.gameObject().GetComponent<engine::SpriteRenderer>()->color.a; }

  // One whole round: every wish fed in turn, alternately on the monster and on its bubble.
  void PlayRound(int round) {
    for (int feed = 0; feed < kFoodPlaces; ++feed) {
      SCOPED_TRACE("round " + std::to_string(round) + ", feed " + std::to_string(feed));
      ASSERT_TRUE(WaitForWish());
      EXPECT_EQ(Count("game_won"), round - 1) << "won before the table was empty";
      quibbo::FruitController* food = Wanted();
      quibbo::MatchingAppMonsterController* monster = Hungry();
      const std::string nameClip = food->id + "_";
      const int named = Count(nameClip);
      const Vec3 target = feed % 2 == 0 ? monster->transform().position()
                                        : bubble->transform().position() + Vec3{0, 1.46f, 0};
      const int logged = Logged("audio", {Key(food->id), "\"channel\":\"Game\""});
      Drag(*food, target);
      EXPECT_EQ(Count(nameClip), named + 1) << food->id << " was not named";
      EXPECT_EQ(Logged("audio", {Key(food->id), "\"channel\":\"Game\""}), logged + 1);
      w.Step(4);
      EXPECT_LT(Alpha(*food), 0.05f) << food->id << " was not eaten";
      EXPECT_FALSE(food->collider()->enabled());
    }
  }

  engine::ScopedAudioBackend audio{std::make_unique<engine::RecordingAudioBackend>()};
  test::TestWorld w;
  engine::RecordingAudioBackend* recorder = nullptr;
  quibbo::MatchingMinigameScreen* screen = nullptr;
  quibbo::DialoguePopupController* bubble = nullptr;
};

TEST_F(MatchingMinigameScene, TwoRoundsFedByAFingerWithAWrongDropAndADropDuringTheNarration) {
  ASSERT_EQ(OnTable().size(), static_cast<std::size_t>(kFoodPlaces));
  ASSERT_EQ(Under<quibbo::MatchingAppMonsterController>("Monsters").size(), 2u);
  ASSERT_TRUE(WaitForWish());
  EXPECT_EQ(Count("bg_feeding"), 1);

  // A wrong food dropped on the hungry monster: it glides home, the sad voice, a sad face for a
  // moment; the wish stands.
  quibbo::FruitController* wanted = Wanted();
  quibbo::MatchingAppMonsterController* monster = Hungry();
  quibbo::FruitController* other = nullptr;
  for (auto* f : OnTable())
    if (f != wanted) other = f;
  const Vec3 home = other->transform().position();
  Drag(*other, monster->transform().position());
  EXPECT_EQ(Count("m_qb_imp_sad"), 1);
  EXPECT_EQ(Logged("audio", {Key("m_qb_imp_sad"), "\"channel\":\"Game\""}), 1);
  EXPECT_EQ(Logged("audio", {Key(other->id)}), 0) << "a wrong food is not named";
  EXPECT_TRUE(Sad(*monster));
  w.Step(25);
  EXPECT_LT((other->transform().position() - home).Length(), 0.01f) << "the food did not come home";
  EXPECT_TRUE(other->collider()->enabled());
  EXPECT_FALSE(Sad(*monster));
  EXPECT_EQ(Wanted(), wanted);

  // The first feed; straight after it, during the narration, no wish shows and any drop fails —
  // without a sad face, since nobody is asking.
  Drag(*wanted, monster->transform().position());
  EXPECT_EQ(Count(wanted->id + "_"), 1);
  EXPECT_EQ(Logged("audio", {Key(wanted->id), "\"language\":\"en\""}), 1);
  EXPECT_EQ(Wanted(), nullptr);
  quibbo::FruitController* early = OnTable().front();
  const Vec3 earlyHome = early->transform().position();
  Drag(*early, monster->transform().position(), 2);
  EXPECT_FALSE(bubble->opened) << "the narration was over before the drop";
  EXPECT_EQ(Count("m_qb_imp_sad"), 2);
  EXPECT_EQ(Logged("audio", {Key("m_qb_imp_sad")}), 2);
  for (auto* m : Under<quibbo::MatchingAppMonsterController>("Monsters")) EXPECT_FALSE(Sad(*m));
  w.Step(25);
  EXPECT_LT((early->transform().position() - earlyHome).Length(), 0.01f);
  EXPECT_EQ(Count("m_food_sounds"), 1);
  EXPECT_EQ(Count("m_qb_imp_good"), 1);

  // The other five, then the win: the music goes, "game_won", confetti, and a fresh table.
  for (int feed = 1; feed < kFoodPlaces; ++feed) {
    SCOPED_TRACE("feed " + std::to_string(feed));
    ASSERT_TRUE(WaitForWish());
    EXPECT_EQ(Count("game_won"), 0);
    quibbo::FruitController* food = Wanted();
    Drag(*food, feed % 2 ? bubble->transform().position() + Vec3{0, 1.46f, 0} : Hungry()->transform().position());
    EXPECT_EQ(Count(food->id + "_"), 1);
  }
  EXPECT_TRUE(OnTable().empty());
  w.Step(40);  // the music fades, three seconds of quiet, then the win sound
  EXPECT_EQ(Count("game_won"), 1);
  EXPECT_EQ(Logged("audio", {Key("game_won"), "\"channel\":\"Game\""}), 1);
  EXPECT_EQ(Logged("stop", {Key("bg_feeding"), "\"channel\":\"bg\""}), 1) << "the music did not stop for the win";
  auto* confetti = Root("Confetti").gameObject().GetComponent<engine::ParticleSystem>();
  w.Step(10);
  EXPECT_GT(confetti->particleCount(), 0);
  ASSERT_TRUE(WaitForWish());
  EXPECT_EQ(Count("bg_feeding"), 2) << "the music did not come back with the new table";
  EXPECT_EQ(Logged("audio", {Key("bg_feeding"), "\"channel\":\"bg\""}), 2);
  const auto dealt = OnTable();
  ASSERT_EQ(dealt.size(), static_cast<std::size_t>(kFoodPlaces));
  w.Step(5);
  for (auto* f : dealt) {
    EXPECT_NEAR(Alpha(*f), 1, 0.01f) << f->id;
    EXPECT_TRUE(f->shadowGO->activeSelf()) << f->id << " stands without its shadow";
  }

  PlayRound(2);
  w.Step(80);
  EXPECT_EQ(Count("game_won"), 2);
  EXPECT_EQ(Logged("audio", {Key("game_won")}), 2);
  EXPECT_TRUE(WaitForWish()) << "no third round";
}

// In Punjabi the game speaks Punjabi: the intro and every food's name.
TEST_F(MatchingMinigameScene, PunjabiNarration) {
  w->settings().SetInt("LANGUAGE", 1);
  ASSERT_TRUE(w->scenes().LoadSceneNow("MatchingMinigame", nullptr));
  bubble = w->FindObjectOfType<quibbo::DialoguePopupController>();
  w.Step(15);
  EXPECT_EQ(Logged("audio", {Key("m_intro"), "\"language\":\"pa\""}), 1);
  ASSERT_TRUE(WaitForWish());
  quibbo::FruitController* food = Wanted();
  Drag(*food, Hungry()->transform().position());
  EXPECT_EQ(Logged("audio", {Key(food->id), "\"language\":\"pa\""}), 1);
  EXPECT_EQ(Logged("audio", {"\"language\":\"en\""}), 0);
}

// The home button and the back key both take the child back to the main menu.
TEST_F(MatchingMinigameScene, HomeAndBackLeaveForTheMainMenu) {
  for (const bool home : {true, false}) {
    SCOPED_TRACE(home ? "home button" : "back key");
    if (!home) {
      ASSERT_TRUE(w->scenes().LoadSceneNow("MatchingMinigame", nullptr));
    }
    w.Step(5);
    ASSERT_EQ(w->activeScene().name(), "MatchingMinigame");
    if (home) {
      auto* canvas = w->FindObjectOfType<engine::Canvas>();
      const Vec2 at = canvas->transform().Find("Game/Home")->position().xy();
      w->input().Push({T::TouchDown, 0, at, engine::Key::Unknown});
      w.Step();
      w->input().Push({T::TouchUp, 0, at, engine::Key::Unknown});
    } else {
      w->input().Push({T::KeyDown, 0, {}, engine::Key::Escape});
    }
    // The fader loads the menu in the background: how many frames that takes is the machine's.
    for (int i = 0; i < 2000 && w->activeScene().name() != "MainMenu"; ++i) w.Step();
    EXPECT_EQ(w->activeScene().name(), "MainMenu");
    EXPECT_EQ(Logged("scene", {"\"MainMenu\""}), home ? 1 : 2);
    EXPECT_GE(Logged("stop", {Key("bg_feeding")}), home ? 1 : 2) << "the game's music plays on";
  }
}

// Every feeding scene the game ships re-deals its foods after a win.
TEST(MatchingMinigameScenes, EveryShippedFeedingSceneShufflesItsFoods) {
  namespace fs = std::filesystem;
  int found = 0;
  for (const auto& e : fs::recursive_directory_iterator(fs::path(QUIBBO_CONTENT_DIR) / "scenes")) {
    if (e.path().extension() != ".json") continue;
    std::ifstream in(e.path());
    std::stringstream text;
    text << in.rdbuf();
    if (text.str().find("\"MatchingMinigameScreen\"") == std::string::npos) continue;
    engine::ScopedAudioBackend audio{std::make_unique<engine::RecordingAudioBackend>()};
    test::TestWorld w;
    quibbo::SetUpWorld(*w);
    const std::string name = e.path().stem().string();
    std::vector<std::string> errors;
    ASSERT_TRUE(w->scenes().LoadSceneNow(name, &errors)) << name;
    auto* screen = w->FindObjectOfType<quibbo::MatchingMinigameScreen>(true);
    ASSERT_NE(screen, nullptr) << name;
    EXPECT_TRUE(screen->shuffleFruitsOnLoad) << name;
    ++found;
  }
  EXPECT_GE(found, 1);
}

}  // namespace
