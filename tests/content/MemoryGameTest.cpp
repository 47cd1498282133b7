// The memory game played by a finger, as a child would: taps on cards where they show on the
// screen and on the set buttons, time stepped by frames, heard through the recording backend.
// The cards are shuffled, so the test looks at the table (which card lies where) before it taps;
// it never calls into the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/GameSetup.h"
#include "core/vfx/MatchingAppStarVfx.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "games/memory/MatchingAppPiece.h"
#include "games/memory/MemoryMinigameScreen.h"
#include "support/HeardClips.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;
using T = engine::InputEvent::Type;
using quibbo::MatchingAppPiece;

class MemoryGame : public ::testing::Test {
 protected:
  void SetUp() override {
    quibbo::MemoryMinigameScreen::TAG_TO_LOAD = "Animal";
    recorder = static_cast<engine::RecordingAudioBackend*>(&engine::AudioBackend::Current());
    quibbo::SetUpWorld(*w);
    w->events().Capture();
    std::vector<std::string> errors;
    ASSERT_TRUE(w->scenes().LoadSceneNow("MemoryMinigame", &errors)) << (errors.empty() ? "" : errors[0]);
    w.Step();
    canvas = w->FindObjectOfType<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
  }

  Vec2 Ui(const char* path) { return canvas->transform().Find(path)->position().xy(); }
  Vec2 OnScreen(const engine::Component& c) {
    return engine::Camera::MainOf(*w)->WorldToScreenPoint(c.transform().position()).xy();
  }
  void Tap(Vec2 at) {
    w->input().Push({T::TouchDown, 0, at, engine::Key::Unknown});
    w.Step();
    w->input().Push({T::TouchUp, 0, at, engine::Key::Unknown});
    w.Step();
  }
  void Seconds(float s) { w.Step(static_cast<int>(s / test::TestWorld::kFrame + 0.5f)); }

  // The cards on the table (dealt and not yet flown away), in no particular order.
  std::vector<MatchingAppPiece*> Table() {
    std::vector<MatchingAppPiece*> out;
    engine::Transform* table = nullptr;
    for (engine::Transform* t : w->activeScene().roots())
      if (t->gameObject().name() == "Table") table = t;
    if (!table) return out;
    for (engine::Transform* c : table->children())
      if (auto* card = c->gameObject().GetComponent<MatchingAppPiece>(); card && !c->gameObject().IsDestroyRequested())
        out.push_back(card);
    return out;
  }
  // The two cards of each pair on the table, by pair number.
  std::map<int, std::vector<MatchingAppPiece*>> Pairs() {
    std::map<int, std::vector<MatchingAppPiece*>> out;
    for (MatchingAppPiece* card : Table()) out[card->id].push_back(card);
    return out;
  }
  int StarsShown() {
    int n = 0;
    for (engine::Transform* t : canvas->transform().Find("MemoryScreen")->children())
      if (auto* star = t->gameObject().GetComponent<quibbo::MatchingAppStarVfx>(); star && star->isActive) ++n;
    return n;
  }
  std::vector<std::string> ClipsSince(std::size_t from) const { return test::ClipsSince(*recorder, from); }
  static bool Has(const std::vector<std::string>& clips, const std::string& prefix) {
    return std::any_of(clips.begin(), clips.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  }
  std::size_t Heard() const { return recorder->Plays().size(); }
  // The event log's lines of one event that mention `text` (and `also`).
  int Logged(const char* event, const std::string& text, const std::string& also = "") {
    int n = 0;
    for (const std::string& line : w->events().captured(event))
      n += line.find(text) != std::string::npos && line.find(also) != std::string::npos;
    return n;
  }

  // Finds every pair of the table with two taps each, a pair at a time, as a child who knows
  // where they are; returns what was heard.
  std::vector<std::string> ClearTable() {
    const std::size_t from = Heard();
    for (auto& [id, cards] : Pairs()) {
      if (cards.size() != 2) continue;
      Tap(OnScreen(*cards[0]));
      Tap(OnScreen(*cards[1]));
      Seconds(1.5f);
    }
    return ClipsSince(from);
  }
  // The set on the table, read from its cards' words.
  std::string SetOnTable() {
    const auto table = Table();
    if (table.empty()) return "";
    const std::string& word = table.front()->sfx;
    return word.rfind("mem_card_animal", 0) == 0 ? "Animal" : word.rfind("mem_card_quibbo", 0) == 0 ? "Quibbo" : "Color";
  }

  engine::ScopedAudioBackend audio{std::make_unique<engine::RecordingAudioBackend>()};
  test::TestWorld w;
  engine::RecordingAudioBackend* recorder = nullptr;
  engine::Canvas* canvas = nullptr;
};

TEST_F(MemoryGame, AMismatchTurnsBackAfterAPauseAndAFaceUpCardIgnoresTaps) {
  Seconds(2);
  EXPECT_TRUE(Has(ClipsSince(0), "mem_animals"));
  auto pairs = Pairs();
  ASSERT_EQ(pairs.size(), 6u);
  MatchingAppPiece* a = pairs[0][0];
  MatchingAppPiece* b = pairs[1][0];

  std::size_t from = Heard();
  Tap(OnScreen(*a));
  Tap(OnScreen(*a));  // the same card again: still one card open, nothing heard
  EXPECT_TRUE(a->state);
  EXPECT_TRUE(ClipsSince(from).empty());

  Tap(OnScreen(*b));
  EXPECT_EQ(ClipsSince(from), std::vector<std::string>{"mem_incorrect_0"});
  EXPECT_EQ(Logged("audio", R"("key":"mem_incorrect")"), 1);
  EXPECT_EQ(Logged("tap", "\"" + b->gameObject().name() + "\""), 1);
  Seconds(0.3f);  // 0.5 s after the second tap: both still show their faces
  EXPECT_TRUE(a->state && b->state);
  Seconds(0.2f);
  EXPECT_FALSE(a->state || b->state);

  // The partner of `a` now opens a fresh try with `a`: a pair, not a mismatch.
  from = Heard();
  const std::string word = a->sfx;
  Tap(OnScreen(*a));
  Tap(OnScreen(*pairs[0][1]));
  Seconds(2);
  const auto heard = ClipsSince(from);
  EXPECT_FALSE(Has(heard, "mem_incorrect"));
  EXPECT_TRUE(Has(heard, word));
  EXPECT_EQ(StarsShown(), 1);
  EXPECT_EQ(Pairs().size(), 5u);
}

TEST_F(MemoryGame, WholeTablesEarnAStarAPairWinAndCycleThroughTheSetsWithoutLeavingCardsBehind) {
  Seconds(2);
  std::size_t components = 0;
  const char* sets[] = {"Animal", "Quibbo", "Color"};
  for (int table = 0; table < 10; ++table) {
    SCOPED_TRACE("table " + std::to_string(table));
    EXPECT_EQ(SetOnTable(), sets[table % 3]);
    const auto words = [&] {
      std::vector<std::string> out;
      for (auto& [id, cards] : Pairs()) out.push_back(cards.front()->sfx);
      return out;
    }();
    ASSERT_EQ(words.size(), 6u);

    const std::size_t from = Heard();
    const auto heard = ClearTable();
    for (const std::string& word : words) EXPECT_TRUE(Has(heard, word)) << word;  // every pair is named
    EXPECT_EQ(StarsShown(), 6);
    EXPECT_FALSE(Has(heard, "mem_incorrect"));
    EXPECT_TRUE(Table().empty());

    Seconds(1.5f);  // the music fades, then the win
    EXPECT_TRUE(Has(ClipsSince(from), "game_won"));
    Seconds(5);     // confetti, then the next set is dealt and announced
    const auto next = ClipsSince(from);
    EXPECT_TRUE(Has(next, table % 3 == 0 ? "mem_qbs" : table % 3 == 1 ? "mem_colors" : "mem_animals"));
    EXPECT_EQ(Table().size(), 12u);
    EXPECT_EQ(StarsShown(), 0);
    Seconds(1);

    // Every table leaves the world as it found it: the flown cards and their tweens are gone.
    if (table == 1) {
      components = w->liveComponentCount();
    } else if (table > 1) {
      EXPECT_EQ(w->liveComponentCount(), components);
    }
  }
}

TEST_F(MemoryGame, ASetRequestedTwiceDuringADealDealsOnlyTheLaterOne) {
  const std::size_t from = Heard();
  Tap(Ui("MemoryScreen/Sets/Quibbo"));
  Tap(Ui("MemoryScreen/Sets/Color"));
  Seconds(1);
  EXPECT_EQ(SetOnTable(), "Animal");  // the running deal finishes first
  Seconds(3);
  EXPECT_EQ(SetOnTable(), "Color");
  EXPECT_EQ(Table().size(), 12u);
  const auto heard = ClipsSince(from);
  EXPECT_FALSE(Has(heard, "mem_qbs"));
  EXPECT_TRUE(Has(heard, "mem_colors"));
  EXPECT_EQ(quibbo::MemoryMinigameScreen::TAG_TO_LOAD, "Color");

  // Outside a deal, the set on the table asked for again is dealt anew and announced again.
  const std::size_t again = Heard();
  Tap(Ui("MemoryScreen/Sets/Color"));
  Seconds(2);
  EXPECT_TRUE(Has(ClipsSince(again), "mem_colors"));
  EXPECT_EQ(SetOnTable(), "Color");
  EXPECT_EQ(Table().size(), 12u);
}

// Pairs found one after another are named while the earlier ones still speak; each word is
// followed by its call (the dog's panting by its bark), said after its cards have flown away.
TEST_F(MemoryGame, EveryPairFoundSaysItsWordAndThenItsCall) {
  Seconds(2);
  std::vector<std::string> said;
  for (auto& [id, cards] : Pairs()) {
    said.push_back(cards.front()->sfx);
    said.push_back(cards.front()->secondSfx);
    if (said.back() == "dog_panting") said.push_back("dog");
  }
  ASSERT_GE(said.size(), 12u);
  ClearTable();
  Seconds(3);
  for (const std::string& key : said) EXPECT_EQ(Logged("audio", R"("key":")" + key + R"(")"), 1) << key;
}

TEST_F(MemoryGame, PairsAreNamedInTheChildsLanguageAndHomeGoesBackToTheMenu) {
  w->settings().SetInt("LANGUAGE", 1);
  Seconds(2);
  auto pairs = Pairs();
  const std::string word = pairs[3][0]->sfx;
  Tap(OnScreen(*pairs[3][0]));
  Tap(OnScreen(*pairs[3][1]));
  Seconds(2);
  EXPECT_EQ(Logged("audio", R"("key":")" + word + R"(")", R"("language":"pa")"), 1) << word;

  Tap(Ui("MemoryScreen/Home"));
  // The fader darkens and loads the menu behind it, a slice of its assets a frame.
  for (int frame = 0; frame < 600 && Logged("scene", "MainMenu") == 0; ++frame) w.Step();
  EXPECT_EQ(Logged("scene", "MainMenu"), 1);
  EXPECT_GE(Logged("stop", R"("key":"bg_memory")"), 1);  // the game's music fades out
}

}  // namespace
