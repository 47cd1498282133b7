// Heap allocations of the frames in which a child touches the screen: taps on the menu's monsters
// and scenery, a press on a button, a food dragged to a monster in the feeding game, strokes of a
// letter traced in the tracing game (one to its end, one that strays) and the next letter asked
// for — by touch, through the engine's input. After a warm-up (the scene loaded, its quiet first seconds played,
// its effect sounds decoded in the background), every frame from the finger's landing until a
// few frames after it lifts must allocate nothing (every malloc counts, as in the steady-frame
// test). In the feeding game the count also runs on through what the game does after a feed:
// choosing and showing the next wish, and after the last food the win and the next deal. Each
// gesture is played twice: the first time a child does it and once more.
// The frames are not drawn: what a tap changes on screen is drawn as any steady frame is.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/menu/MainMenuController.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "games/feeding/DialoguePopupController.h"
#include "games/feeding/FruitController.h"
#include "games/feeding/MatchingAppMonsterController.h"
#include "games/feeding/MatchingMinigameScreen.h"
#include "games/tracing/TraceSpline.h"
#include "games/tracing/TracingGameScreen.h"
#include "support/AllocationCounter.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using T = engine::InputEvent::Type;

constexpr float kFrame = 1.f / 60;
// Frames counted after the finger lifts: the reactions a touch starts begin in them.
constexpr int kAfterFrames = 5;
// A new letter's name is said about 2.6 s after it shows.
constexpr int kNameSaidFrames = 180;

// Gestures that still allocate, with the reason: reported, and held to the counts measured so
// that nothing more creeps in.
struct NotYetZero {
  std::uint64_t first, again;
  const char* why;
};
const std::map<std::string, NotYetZero> kNotYetZero = {
    {"win and the next deal",
     {12, 9,
      "the music comes back with the new table on a channel and a fade made anew, and the first win "
      "grows the world's lists and the confetti's room"}},
    {"next letter, five times",
     {3, 1,
      "the first changes of letter reach new peaks of shared pools: the letter before's stars all "
      "fade out as the new markers start, more routines at once than ever (the routines' block "
      "pool takes a page), and more objects live at once (the world's list grows)"}}};

class Fingers {
 public:
  explicit Fingers(const std::string& scene) {
    quibbo::MainMenuController::splashDisplayed = false;  // each run of the menu is the app's first
    engine::WorldConfig config;
    config.contentRoot = QUIBBO_CONTENT_DIR;
    world = std::make_unique<engine::World>(config);
    quibbo::SetUpWorld(*world);
    engine::SvgTexture::SetDefaultScale(720.f / 1000.f);
    world->input().SetScreenSize({1280, 720});
    loaded = world->scenes().LoadSceneNow(scene);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step(kFrame);
  }
  // The quiet start a child watches before touching anything; what the load put off is done
  // by its end (headless frames without drawing take microseconds, not the seconds they stand for).
  void WarmUp(float seconds) {
    Step(static_cast<int>(seconds / kFrame));
    engine::SvgTexture::WaitForRasters();  // the effect sounds' decodes run on the same workers
    Step(2);
  }

  engine::GameObject* Find(const std::string& path) {
    engine::GameObject* g = test::FindByPath(*world, path);
    if (!g) ADD_FAILURE() << "no object " << path;
    return g;
  }
  Vec2 OnScreen(Vec3 at) { return engine::Camera::MainOf(*world)->WorldToScreenPoint(at).xy(); }
  Vec2 OnScreen(const std::string& path) {
    engine::GameObject* g = Find(path);
    return g ? OnScreen(g->transform().position()) : Vec2{};
  }
  Vec2 OnCanvas(const std::string& path) {
    engine::GameObject* g = Find(path);
    return g ? g->transform().position().xy() : Vec2{};
  }

  // The allocations of a gesture's frames: down, each move, up, and the frames after.
  std::uint64_t Gesture(const std::vector<Vec2>& path) {
    const auto before = bench::AllocationCount();
    for (std::size_t i = 0; i < path.size(); ++i) {
      Push(i == 0 ? T::TouchDown : T::TouchMove, path[i]);
      Step();
    }
    Push(T::TouchUp, path.back());
    Step(1 + kAfterFrames);
    return bench::AllocationCount() - before;
  }
  std::uint64_t Tap(Vec2 at) { return Gesture({at}); }

  ~Fingers() { quibbo::MainMenuController::splashDisplayed = false; }

  std::unique_ptr<engine::World> world;
  bool loaded = false;

 private:
  void Push(T type, Vec2 at) { world->input().Push({type, 0, at, engine::Key::Unknown}); }
};

struct Case {
  std::string name;
  std::function<std::uint64_t(Fingers&)> play;  // one gesture; its allocations
};

// Plays each case twice, 3 s apart (the reactions and replay guards of the first are over by
// the second), and holds both to zero, or to the table's counts where it says why not yet.
void ExpectNoAllocations(Fingers& f, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::uint64_t first = c.play(f);
    f.Step(180);
    const std::uint64_t again = c.play(f);
    f.Step(180);
    if (auto it = kNotYetZero.find(c.name); it != kNotYetZero.end()) {
      std::cout << "[ not yet  ] " << c.name << ": " << first << " allocations the first time, " << again
                << " again (" << it->second.why << ")\n";
      EXPECT_LE(first, it->second.first) << c.name << ", the first time";
      EXPECT_LE(again, it->second.again) << c.name << ", again";
      continue;
    }
    EXPECT_EQ(first, 0u) << c.name << ", the first time";
    EXPECT_EQ(again, 0u) << c.name << ", again";
  }
}

std::vector<Vec2> Line(Vec2 from, Vec2 to, int moves) {
  std::vector<Vec2> path;
  for (int i = 0; i <= moves; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / moves));
  return path;
}

TEST(TapAllocations, MenuMonstersSceneryAndAButton) {
  if (!bench::AllocationCountingWorks()) GTEST_SKIP() << "a sanitizer build keeps its own allocator: nothing is counted";
  Fingers f("MainMenu");
  ASSERT_TRUE(f.loaded);
  f.WarmUp(8);  // the opener is over
  std::vector<Case> cases;
  for (const char* monster : {"Bobo", "Zizi", "Pipa", "Tiko", "Mumu"})
    cases.push_back({monster, [path = std::string("MainMenu/World/Monsters/") + monster](Fingers& f) {
                       return f.Tap(f.OnScreen(path));
                     }});
  for (const char* scenery : {"PlanetPlace/Planet", "TemplePlace/Temple", "DoormanPlace/Doorman"})
    cases.push_back({scenery, [path = std::string("MainMenu/World/") + scenery](Fingers& f) { return f.Tap(f.OnScreen(path)); }});
  cases.push_back({"sky", [](Fingers& f) { return f.Tap(f.OnScreen(engine::Vec3{0, 1.8f, 0})); }});
  // A press on a game's button that slides off it before lifting: pressed and let go, no click.
  cases.push_back({"game button", [](Fingers& f) {
                     const Vec2 at = f.OnCanvas("MainMenu/MainMenuCanvas/Main/Games/Memory");
                     return f.Gesture(Line(at, at + Vec2{0, -300}, 4));
                   }});
  ExpectNoAllocations(f, cases);
}

TEST(TapAllocations, FeedingGameDragsAFoodToTheHungryMonster) {
  if (!bench::AllocationCountingWorks()) GTEST_SKIP() << "a sanitizer build keeps its own allocator: nothing is counted";
  Fingers f("MatchingMinigame");
  ASSERT_TRUE(f.loaded);
  f.WarmUp(6);
  auto* bubble = f.world->FindObjectOfType<quibbo::DialoguePopupController>();
  ASSERT_NE(bubble, nullptr);
  // The food the bubble asks for, and the monster nearest the bubble.
  auto wanted = [&]() -> quibbo::FruitController* {
    auto* shown = bubble->assignedItem.Get();
    if (!shown || !bubble->opened) return nullptr;
    for (engine::Transform* t : f.Find("Foods")->transform().children())
      if (auto* food = t->gameObject().GetComponent<quibbo::FruitController>();
          food && food->id == shown->id && food->collider() && food->collider()->enabled())
        return food;
    return nullptr;
  };
  auto hungry = [&]() -> Vec3 {
    Vec3 best{};
    float bestDistance = 1e9f;
    for (engine::Transform* t : f.Find("Monsters")->transform().children())
      if (t->gameObject().GetComponent<quibbo::MatchingAppMonsterController>())
        if (float d = std::abs(t->position().x - bubble->transform().position().x); d < bestDistance) {
          bestDistance = d;
          best = t->position();
        }
    return best;
  };
  // Every gesture waits for the bubble to ask: choosing a wish (a new food in the bubble, its
  // name decoded) is the game's own work, not the touch's.
  auto waitForWish = [&](Fingers& fingers) {
    for (int i = 0; i < 600 && !wanted(); ++i) fingers.Step();
  };
  auto feed = [&](Fingers& fingers) -> std::uint64_t {
    waitForWish(fingers);
    quibbo::FruitController* food = wanted();
    if (!food) {
      ADD_FAILURE() << "no wish came";
      return 0;
    }
    return fingers.Gesture(Line(fingers.OnScreen(food->transform().position()), fingers.OnScreen(hungry()), 8));
  };
  // A food the bubble does not ask for, picked up and let go over the table: it glides home.
  auto dragBack = [&](Fingers& fingers) -> std::uint64_t {
    waitForWish(fingers);
    for (engine::Transform* t : fingers.Find("Foods")->transform().children())
      if (auto* food = t->gameObject().GetComponent<quibbo::FruitController>();
          food && food != wanted() && food->collider() && food->collider()->enabled()) {
        const Vec2 from = fingers.OnScreen(food->transform().position());
        return fingers.Gesture(Line(from, from + Vec2{0, 120}, 6));
      }
    ADD_FAILURE() << "no food on the table";
    return 0;
  };
  auto* screen = f.world->FindObjectOfType<quibbo::MatchingMinigameScreen>();
  ASSERT_NE(screen, nullptr);
  // The game's own frames after a touch: from the finger's landing until the next wish has been
  // chosen and its bubble has faded in a few frames.
  auto untilNextWish = [&](Fingers& fingers) -> std::uint64_t {
    const auto before = bench::AllocationCount();
    waitForWish(fingers);
    fingers.Step(kAfterFrames);
    return bench::AllocationCount() - before;
  };
  // The table fed to its last food; counted from that feed through the win to the next round's
  // deal and its first wish.
  auto lastFeedAndTheDeal = [&](Fingers& fingers) -> std::uint64_t {
    auto left = [&] {
      int n = 0;
      for (const auto& [food, eaten] : screen->fruits) n += !eaten;
      return n;
    };
    while (left() > 1) feed(fingers);
    return feed(fingers) + untilNextWish(fingers);
  };
  ExpectNoAllocations(f, {{"feed", feed},
                          {"feed until the next wish", [&](Fingers& fingers) { return feed(fingers) + untilNextWish(fingers); }},
                          {"win and the next deal", lastFeedAndTheDeal},
                          {"drag back", dragBack},
                          {"monster", [&](Fingers& fingers) {
                             waitForWish(fingers);
                             return fingers.Tap(fingers.OnScreen(hungry()));
                           }}});
}

TEST(TapAllocations, TracingGameStrokes) {
  if (!bench::AllocationCountingWorks()) GTEST_SKIP() << "a sanitizer build keeps its own allocator: nothing is counted";
  quibbo::TracingGameScreen::TAG_TO_LOAD = "Letter";
  Fingers f("TracingMinigame");
  ASSERT_TRUE(f.loaded);
  f.WarmUp(4);  // the intro is said
  auto* screen = f.world->FindObjectOfType<quibbo::TracingGameScreen>();
  ASSERT_NE(screen, nullptr);
  // The current stroke's trace points on screen, from its first `fraction` of them.
  auto along = [screen](Fingers& fingers, float fraction) {
    std::vector<Vec2> path;
    if (const auto& stroke = screen->CurrentSpline()) {
      const auto n = static_cast<std::size_t>(static_cast<float>(stroke->points.size()) * fraction);
      for (std::size_t i = 0; i < std::max<std::size_t>(n, 1); ++i) {
        const Vec2 p = stroke->points[i].position;
        path.push_back(fingers.OnScreen(Vec3{p.x, p.y, 0}));
      }
    }
    if (path.empty()) ADD_FAILURE() << "no stroke to trace";
    return path;
  };
  ExpectNoAllocations(f, {{"traced stroke", [&](Fingers& fingers) { return fingers.Gesture(along(fingers, 1)); }},
                          // Begun on the stroke, then away from it until the attempt fails.
                          {"stray stroke", [&](Fingers& fingers) {
                             std::vector<Vec2> path = along(fingers, 0.2f);
                             if (!path.empty()) {
                               const std::vector<Vec2> away = Line(path.back(), path.back() + Vec2{0, 400}, 10);
                               path.insert(path.end(), away.begin() + 1, away.end());
                             }
                             return fingers.Gesture(path);
                           }},
                          // The next letter's tap and its first seconds (its trail begun, its name
                          // said), five letters on: of six letters two at least have markers of
                          // the same monster, shown again.
                          {"next letter, five times", [&](Fingers& fingers) {
                             const Vec2 next = fingers.OnCanvas("TracingCanvas/TracingScreen/Next");
                             std::uint64_t allocations = 0;
                             for (int letter = 0; letter < 5; ++letter) {
                               allocations += fingers.Tap(next);
                               const auto before = bench::AllocationCount();
                               fingers.Step(kNameSaidFrames);
                               allocations += bench::AllocationCount() - before;
                             }
                             return allocations;
                           }}});
}

}  // namespace
