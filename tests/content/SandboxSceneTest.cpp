// The media showcase played by fingers, as a child would: the sound button, the confetti, Bobo's
// dance and his tap, the apple that follows the finger that picked it up, the toggle, the light
// slider and the back key.
#include <gtest/gtest.h>

#include "app/GameSetup.h"
#include "app/demo/SandboxDrag.h"
#include "app/demo/SandboxSpin.h"
#include "engine/animation/Animator.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;
using T = engine::InputEvent::Type;

class SandboxScene : public ::testing::Test {
 protected:
  void SetUp() override {
    recorder = static_cast<engine::RecordingAudioBackend*>(&engine::AudioBackend::Current());
    quibbo::SetUpWorld(*w);
    std::vector<std::string> errors;
    ASSERT_TRUE(w->scenes().LoadSceneNow("Sandbox", &errors)) << (errors.empty() ? "" : errors[0]);
    w.Step();
    canvas = w->FindObjectOfType<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
  }
  engine::GameObject& Object(const char* name) {
    for (engine::Transform* t : w->activeScene().roots())
      if (t->gameObject().name() == name) return t->gameObject();
    ADD_FAILURE() << "no object " << name;
    return *w.Make(name);
  }
  // Where a UI rectangle is (an overlay canvas draws in pixels) and where a world object shows.
  Vec2 Ui(const char* path) { return canvas->transform().Find(path)->position().xy(); }
  Vec2 OnScreen(engine::GameObject& g) { return engine::Camera::MainOf(*w)->WorldToScreenPoint(g.transform().position()).xy(); }

  void Push(T type, int finger, Vec2 at) { w->input().Push({type, finger, at, engine::Key::Unknown}); }
  void Tap(Vec2 at, int finger = 0) {
    Push(T::TouchDown, finger, at);
    w.Step();
    Push(T::TouchUp, finger, at);
    w.Step();
  }
  std::vector<std::string> ClipsPlayed() const {
    std::vector<std::string> out;
    for (const auto& r : recorder->Plays()) out.push_back(r.clip);
    return out;
  }

  engine::ScopedAudioBackend audio{std::make_unique<engine::RecordingAudioBackend>()};
  test::TestWorld w;
  engine::RecordingAudioBackend* recorder = nullptr;
  engine::Canvas* canvas = nullptr;
};

TEST_F(SandboxScene, ButtonsPlayASoundBurstConfettiAndMakeBoboDance) {
  Tap(Ui("Buttons/Pop"));
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{"vfx_pop_0"});

  auto* confetti = Object("Confetti").GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(confetti->particleCount(), 0);
  Tap(Ui("Buttons/Party"));
  w.Step(2);
  EXPECT_EQ(confetti->particleCount(), 150);  // both bursts
  EXPECT_EQ(ClipsPlayed().back(), "vfx_star_0");
  w.Step(50);  // they fall and fade; a second press bursts again
  EXPECT_EQ(confetti->particleCount(), 0);
  Tap(Ui("Buttons/Party"));
  EXPECT_GT(confetti->particleCount(), 0);

  auto* bobo = Object("Bobo").GetComponent<engine::Animator>();
  EXPECT_TRUE(bobo->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Tap(Ui("Buttons/Dance"));
  w.Step();  // the trigger is taken at the animator's next update
  EXPECT_TRUE(bobo->GetCurrentAnimatorStateInfo(0).IsName("Extra"));
  w.Step(20);
  EXPECT_TRUE(bobo->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  Tap(OnScreen(Object("Bobo")));  // a tap on him: the happy jump
  EXPECT_TRUE(bobo->GetCurrentAnimatorStateInfo(0).IsName("Animation"));
}

TEST_F(SandboxScene, TheAppleFollowsTheFingerThatPickedItUp) {
  engine::GameObject& apple = Object("Apple");
  auto* drag = apple.GetComponent<quibbo::demo::SandboxDrag>();
  const Vec2 start = OnScreen(apple);
  const Vec2 grip = start + Vec2{20, -10};  // off its centre: it keeps that offset
  Push(T::TouchDown, 3, grip);
  w.Step();
  EXPECT_TRUE(drag->held());
  EXPECT_EQ(ClipsPlayed(), std::vector<std::string>{"vfx_pop_1"});
  EXPECT_GT(apple.transform().localScale().x, 1.05f);

  Push(T::TouchDown, 0, {100, 900});  // another finger elsewhere changes nothing
  Push(T::TouchMove, 3, grip + Vec2{-300, 150});
  w.Step();
  Push(T::TouchMove, 0, {300, 900});
  Push(T::TouchMove, 3, grip + Vec2{-400, 200});
  w.Step();
  EXPECT_NEAR(OnScreen(apple).x, start.x - 400, 1);
  EXPECT_NEAR(OnScreen(apple).y, start.y + 200, 1);

  Push(T::TouchUp, 3, grip + Vec2{-420, 210});
  w.Step();
  EXPECT_FALSE(drag->held());
  EXPECT_NEAR(OnScreen(apple).x, start.x - 420, 1);  // the lift's last position counts
  EXPECT_FLOAT_EQ(apple.transform().localScale().x, 1);
  Push(T::TouchMove, 0, {500, 900});
  w.Step();
  EXPECT_NEAR(OnScreen(apple).x, start.x - 420, 1);

  // Dragged off the screen, it stays at the edge.
  const Vec2 at = OnScreen(apple);
  Push(T::TouchDown, 1, at);
  w.Step();
  Push(T::TouchMove, 1, {-500, at.y});
  w.Step();
  Push(T::TouchUp, 1, {-500, at.y});
  w.Step();
  EXPECT_GT(OnScreen(apple).x, 0);
  EXPECT_LT(OnScreen(apple).x, 0.1f * w->input().screenSize().x);
}

TEST_F(SandboxScene, TheToggleHoldsTheCometTheSliderDimsTheDayAndTheBackKeyIsHeard) {
  engine::GameObject& comet = Object("Comet");
  const Vec2 before = comet.transform().position().xy();
  Tap(Ui("Controls/Spin"));
  EXPECT_FALSE(comet.GetComponent<quibbo::demo::SandboxSpin>()->spinning);
  const Vec2 held = comet.transform().position().xy();
  w.Step(5);
  EXPECT_EQ(comet.transform().position().xy(), held);
  EXPECT_NE(held, before);

  auto* light = Object("Daylight").GetComponent<engine::Light2D>();
  EXPECT_FLOAT_EQ(light->intensity, 1);
  const Vec2 handle = Ui("Controls/Light/Handle Area/Handle");
  Push(T::TouchDown, 0, handle);
  w.Step();
  Push(T::TouchMove, 0, Ui("Controls/Light/Fill Area"));  // the middle of the track
  w.Step();
  Push(T::TouchUp, 0, Ui("Controls/Light/Fill Area"));
  w.Step();
  EXPECT_NEAR(light->intensity, 0.65f, 0.05f);

  auto* back = canvas->transform().Find("Controls/Back Label")->gameObject().GetComponent<engine::Text>();
  const std::string waiting = back->text;
  w->input().Push({T::KeyDown, 0, {}, engine::Key::Escape});
  w.Step();
  EXPECT_NE(back->text, waiting);
}

}  // namespace
