// The app manager: one instance per run with the tracing progress cleared once, tap routing by
// finger, haptics, and what the mail, share and web-page buttons may hand to the platform.
#include <gtest/gtest.h>

#include "app/shell/GameManager.h"
#include "app/shell/ProductInfo.h"
#include "app/shell/ShapeProgress.h"
#include "core/characters/TouchInput.h"
#include "core/util/Utils.h"
#include "app/GameSetup.h"
#include "core/vfx/GameWorld.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/frame/EventLog.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/RecordingPlatform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vec2;
using T = engine::InputEvent::Type;
using quibbo::GameManager;
using quibbo::ShapeProgress;

// Scenery that counts its taps (in a shared log, to see their order).
struct CountingTap : quibbo::TouchInput {
  // Borrowed from the fixture. Scenery() sets it right after adding the component, before a frame
  // can deliver a touch.
  std::vector<std::string>* log = nullptr;
  void OnTouched() override { log->push_back(gameObject().name()); }
};

// Runs a manager in a world set up like the game's. Tests place scenery in world units, queue
// touches at the matching screen points and step a frame, then read from the shared list which
// scenery was tapped and in what order.
class GameManagerTest : public ::testing::Test {
 protected:
  // Instance is static and outlives the world of a test. Left set, it would make the next test's
  // manager count as a later copy.
  void TearDown() override { GameManager::Instance.Reset(); }

  GameManager* MakeManager() { return g.w.Make("GameManager")->AddComponent<GameManager>(); }
  // Makes a tappable 1 by 1 box centred on a world position. The z matters only where boxes
  // overlap, to decide which one is nearest.
  CountingTap* Scenery(const char* name, Vec2 at, float z = 0) {
    engine::GameObject* o = g.w.Make(name);
    o->transform().SetPosition({at.x, at.y, z});
    o->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    auto* tap = o->AddComponent<CountingTap>();
    tap->log = &taps;
    return tap;
  }
  // Goes through the camera, so a touch lands on scenery given by the same world position whatever
  // the camera's scale.
  Vec2 Screen(Vec2 world) { return camera->WorldToScreenPoint({world.x, world.y, 0}).xy(); }
  // Only queues the event. Nothing is tapped until the next Step, which is how two fingers can
  // land in the same frame.
  void Push(T type, int finger, Vec2 at) { g.w->input().Push({type, finger, at, engine::Key::Unknown}); }

  // Must stay declared before the camera, whose initialiser uses it: members are built in order of
  // declaration.
  test::GameWorld g{1234, QUIBBO_CONTENT_DIR, quibbo::SetUpWorld};
  engine::Camera* camera = g.MainCamera({1920, 1080});
  std::vector<std::string> taps;
};

TEST_F(GameManagerTest, TheFirstManagerStaysClearsTheTracingProgressOnceAndLaterCopiesLeave) {
  std::string error;
  auto shapes = g.w->assets().Load<quibbo::SerializedShapesData>("data/shapes.json", &error);
  ASSERT_TRUE(shapes) << error;
  ASSERT_GE(shapes->shapesData.size(), 2u);
  const std::string first = shapes->shapesData[0].shapeName, second = shapes->shapesData[1].shapeName;
  ShapeProgress::SetShapePPState(first, true);  // left from the last run of the app

  // The prefab names the same shapes file as the one loaded above, so the names read from it are
  // the ones this manager clears.
  auto prefab = g.Templates(R"({"objects": [{"name": "GameManager", "components": [
      {"type": "GameManager", "data": "data/shapes.json"}]}]})");
  // The checks below come before any Step, so taking the Instance and clearing the progress must
  // both happen inside Instantiate.
  engine::GameObject* kept = g.w->Instantiate(*prefab[0]);
  EXPECT_EQ(GameManager::Instance.Get(), kept->GetComponent<GameManager>());
  EXPECT_FALSE(ShapeProgress::GetShapePPState(first));
  // HasKey is needed here because a shape stored as not done and one never stored both read as
  // false.
  EXPECT_TRUE(g.w->settings().HasKey(std::string(ShapeProgress::SHAPES_KEY) + second)) << "every shape is written";

  // Progress of this run survives a return to the menu, which brings another manager.
  ShapeProgress::SetShapePPState(first, true);
  engine::GameObject* copy = g.w->Instantiate(*prefab[0]);
  EXPECT_TRUE(copy->IsDestroyRequested());
  // Destruction has only been requested so far. After this frame Instance must still be the kept
  // manager, not cleared by the copy's departure.
  g.w.Step();
  EXPECT_EQ(GameManager::Instance.Get(), kept->GetComponent<GameManager>());
  EXPECT_TRUE(ShapeProgress::GetShapePPState(first));
  EXPECT_FALSE(ShapeProgress::GetShapePPState("never_written"));
}

TEST_F(GameManagerTest, EachFingerThatLandsTapsTheSceneryUnderItOnce) {
  MakeManager();
  Scenery("Left", {-3, 0});
  Scenery("Right", {3, 0});
  g.w.Step();

  // Two fingers in one frame tap both, in the input's order.
  Push(T::TouchDown, 0, Screen({3, 0}));
  Push(T::TouchDown, 1, Screen({-3, 0}));
  g.w.Step();
  // Left was created first, yet Right comes first because finger 0 landed on it: the order is that
  // of the touches, not of the objects.
  EXPECT_EQ(taps, (std::vector<std::string>{"Right", "Left"}));

  // Held fingers do not tap again; lifting and landing again does.
  g.w.Step(3);
  EXPECT_EQ(taps.size(), 2u);
  Push(T::TouchUp, 0, Screen({3, 0}));
  Push(T::TouchUp, 1, Screen({-3, 0}));
  g.w.Step();
  taps.clear();

  // A finger that lands on nothing and slides onto the scenery taps nothing.
  Push(T::TouchDown, 2, Screen({0, 3}));
  g.w.Step();
  // The slide gets a frame of its own, after the landing has been handled over empty space.
  Push(T::TouchMove, 2, Screen({-3, 0}));
  g.w.Step();
  Push(T::TouchUp, 2, Screen({-3, 0}));
  g.w.Step();
  EXPECT_TRUE(taps.empty());
}

TEST_F(GameManagerTest, OnlyTheNearestSceneryIsTappedAndAButtonAboveItKeepsTheFinger) {
  MakeManager();
  // The farther box is made first, so picking simply the first one created would give the wrong
  // answer.
  Scenery("Far", {0, 0}, 5);
  Scenery("Near", {0, 0}, 1);
  engine::GameObject* canvasObject = g.w.Make("Canvas");
  canvasObject->AddComponent<engine::Canvas>();
  engine::GameObject* button = g.w.Make("Button", canvasObject);
  auto* rect = button->AddComponent<engine::RectTransform>();
  rect->SetSize({100, 100});
  rect->SetAnchoredPosition({-400, 0});
  button->AddComponent<engine::Image>();
  g.w.Step();
  // Read after a frame has run with the canvas in place. The canvas draws in pixels, so this
  // position serves directly as a touch point.
  const Vec2 onButton = rect->position().xy();
  // Turning the button's screen point back into world units puts this box exactly behind it, so
  // one touch point hits both.
  Scenery("UnderButton", camera->ScreenToWorldPoint({onButton.x, onButton.y, 0}).xy());
  g.w.Step();

  Push(T::TouchDown, 0, Screen({0, 0}));
  g.w.Step();
  EXPECT_EQ(taps, std::vector<std::string>{"Near"});
  Push(T::TouchUp, 0, Screen({0, 0}));
  g.w.Step();

  taps.clear();
  Push(T::TouchDown, 1, onButton);
  g.w.Step();
  EXPECT_TRUE(taps.empty()) << "the button's, not the scenery's";
  Push(T::TouchUp, 1, onButton);
  g.w.Step();
  // With the button gone, the same touch reaches the box. This shows that it could be tapped there
  // all along and that the button alone held the earlier finger.
  button->SetActive(false);
  Push(T::TouchDown, 1, onButton);
  g.w.Step();
  EXPECT_EQ(taps, std::vector<std::string>{"UnderButton"});
}

TEST_F(GameManagerTest, VibrateAsksForThePatternWithoutThePlainBuzz) {
  // It is never handed to GameManager: constructing it is enough for the static calls below to
  // reach it and be recorded.
  engine::RecordingPlatform platform;
  g.w->events().Capture();
  GameManager::Vibrate(engine::HapticPattern::Failure);
  GameManager::Vibrate();
  const auto logged = g.w->events().captured("haptic");
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_NE(logged[0].find("\"kind\":\"failure\""), std::string::npos) << logged[0];
  EXPECT_NE(logged[1].find("\"kind\":\"success\""), std::string::npos) << logged[1];
  ASSERT_EQ(platform.haptics.size(), 2u);
  EXPECT_EQ(platform.haptics[0].pattern, engine::HapticPattern::Failure);
  EXPECT_EQ(platform.haptics[1].pattern, engine::HapticPattern::Success);
  EXPECT_FALSE(platform.haptics[0].fallbackToVibrate || platform.haptics[1].fallbackToVibrate);
}

// Each case gives a stored address, a subject and the exact link expected. An address that is not
// plain is replaced whole by the default one, while the subject is kept and percent-escaped byte
// by byte: in "a+b" the plus becomes %2B, and each Punjabi character becomes three escaped UTF-8
// bytes.
TEST(GameManagerMail, TheMailLinkHasTheAddressTheEscapedSubjectAndAnEmptyBody) {
  engine::RecordingPlatform platform;
  struct Case {
    const char* to;
    const char* subject;
    std::string url;
  };
  // A std::string rather than a bare constant, so that the table can join it to literals with +.
  const std::string fallback = quibbo::Utils::Constants::FEEDBACK_MAIL_DEFAULT;
  const Case cases[] = {
      {"teachers@school.example", "Education", "mailto:teachers@school.example?subject=Education&body="},
      {"a.b-c@x.example", "", "mailto:a.b-c@x.example?subject=&body="},
      {"me@x.example", "Hello there & more", "mailto:me@x.example?subject=Hello%20there%20%26%20more&body="},
      {"me@x.example", "a+b ਪੰ", "mailto:me@x.example?subject=a%2Bb%20%E0%A8%AA%E0%A9%B0&body="},
      // A stored address can never add parts of its own to the link.
      {"me@x.example?cc=other@x.example", "Hi", "mailto:" + fallback + "?subject=Hi&body="},
      {"me@x.example&bcc=other@x.example", "Hi", "mailto:" + fallback + "?subject=Hi&body="},
      {"me@x.example#body=spam", "Hi", "mailto:" + fallback + "?subject=Hi&body="},
      {"me%40x.example", "Hi", "mailto:" + fallback + "?subject=Hi&body="},
      {"me @x.example", "Hi", "mailto:" + fallback + "?subject=Hi&body="},
      {"me@x.example\r\nbcc", "Hi", "mailto:" + fallback + "?subject=Hi&body="},
      {"@x.example", "Hi", "mailto:" + fallback + "?subject=Hi&body="},
      {"nobody", "Hi", "mailto:" + fallback + "?subject=Hi&body="},
      {"", "Hi", "mailto:" + fallback + "?subject=Hi&body="},
  };
  test::LogCapture log;
  for (const Case& c : cases) GameManager::SendEmail(c.to, c.subject);
  // Stops the test on a mismatch, since the loop below indexes both lists together.
  ASSERT_EQ(platform.urls.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(platform.urls[i], cases[i].url) << cases[i].to;
  // Nine of the thirteen addresses are replaced, so a line for each would show up here.
  EXPECT_LE(log.lines().size(), 1u) << "one line for the replaced addresses, not one each";
}

TEST(GameManagerUrls, OnlyMailLinksAndTheTwoWebPagesLeaveTheGame) {
  engine::RecordingPlatform platform;
  test::LogCapture log;
  EXPECT_TRUE(GameManager::OpenURL(quibbo::product::kMakerPage));
  EXPECT_TRUE(GameManager::OpenURL(quibbo::product::kAppPage));
  EXPECT_TRUE(GameManager::OpenURL("mailto:a@b.example?subject=&body="));
  // Another site, other schemes, text shaped like a command-line option, and a plain http address:
  // each must be turned down with a false result.
  for (const char* refused : {"https://elsewhere.example/", "file:///etc/passwd", "javascript:alert(1)", "--help",
                              "http://quibbo.example/"})
    EXPECT_FALSE(GameManager::OpenURL(refused)) << refused;
  // Counts only the three accepted links, so a refused one must not have reached the platform
  // either.
  EXPECT_EQ(platform.urls.size(), 3u);
}

// Title and subject are the same line, app name and slogan joined by a dash. The text repeats it,
// adds an exclamation mark and puts the store link on a second line.
TEST(GameManagerShare, TheShareTextNamesTheAppItsSloganAndTheStoreLink) {
  engine::RecordingPlatform platform;
  test::GameWorld g{1234, QUIBBO_CONTENT_DIR, quibbo::SetUpWorld};
  auto* manager = g.w.Make("GameManager")->AddComponent<GameManager>();
  manager->Share();
  ASSERT_EQ(platform.shares.size(), 1u);
  const engine::ShareRequest& s = platform.shares[0];
  const std::string line = std::string(quibbo::product::kAppName) + " - " + quibbo::product::kSlogan;
  EXPECT_EQ(s.title, line);
  EXPECT_EQ(s.subject, line);
  EXPECT_EQ(s.text, line + "!\n" + quibbo::product::kStoreLink);
  // This test does not use the fixture, so it has to clear the static Instance itself.
  GameManager::Instance.Reset();
}

}  // namespace
