// The UI showcase scene, played by a finger: buttons, a disabled one, the toggle group, the
// slider driving the dial, and taps beside the UI reaching the world.
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRaycast.h"

namespace {

using engine::Vec2;

class UiSandbox : public ::testing::Test {
 protected:
  void SetUp() override {
    w->scenes().SetShowcases({"UiSandbox"});
    std::vector<std::string> errors;
    ASSERT_TRUE(w->scenes().LoadSceneNow("UiSandbox", &errors)) << (errors.empty() ? "" : errors[0]);
    w.Step();
    canvas = w->FindObjectOfType<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
  }
  engine::Transform* Find(const char* path) { return canvas->transform().Find(path); }
  Vec2 At(const char* path) { return Find(path)->position().xy(); }  // overlay: world is pixels
  template <class T>
  T* Get(const char* path) { return Find(path)->gameObject().GetComponent<T>(); }
  std::string Status() { return Get<engine::Text>("Panel/Status")->text; }

  test::UiTestWorld w;
  engine::Canvas* canvas = nullptr;
};

TEST_F(UiSandbox, ButtonsSetTheStatusAndTheDisabledOneDoesNot) {
  w.Tap(At("Panel/Games/Tracing"));
  EXPECT_EQ(Status(), "Tracing ✓");
  w.Tap(At("Panel/Games/Memory"));
  EXPECT_EQ(Status(), "Tracing ✓");
  w.Tap(At("Settings"));
  EXPECT_EQ(Status(), "Settings");
  // The layout group spread the row: the buttons are 240 + 50 apart.
  EXPECT_NEAR(At("Panel/Games/Feeding").x - At("Panel/Games/Tracing").x, 290, 0.01f);
}

TEST_F(UiSandbox, TheToggleGroupAndTheSliderWork) {
  auto* one = Get<engine::Toggle>("Panel/Options/One");
  auto* two = Get<engine::Toggle>("Panel/Options/Two");
  EXPECT_TRUE(one->isOn());
  w.Tap(At("Panel/Options/Two"));
  EXPECT_TRUE(two->isOn());
  EXPECT_FALSE(one->isOn());

  auto* slider = Get<engine::Slider>("Panel/Slider");
  auto* dial = Get<engine::Image>("Panel/Dial");
  EXPECT_FLOAT_EQ(slider->value(), 0.35f);
  const Vec2 handle = At("Panel/Slider/Handle Area/Handle");
  w.Down(handle);
  w.Move(handle + Vec2{200, 0});
  w.Up(handle + Vec2{200, 0});
  EXPECT_GT(slider->value(), 0.7f);
  EXPECT_FLOAT_EQ(dial->fillAmount, slider->value());
}

TEST_F(UiSandbox, ThePointerIsOverUiOnlyWhereTheUiTakesIt) {
  w.Down(At("Panel/Title"), 1);  // a label that is no raycast target, on the panel
  w.Down({30, 540}, 2);          // the sky beside the panel
  EXPECT_TRUE(engine::IsPointerOverUI(*w, 1));
  EXPECT_FALSE(engine::IsPointerOverUI(*w, 2));
  EXPECT_FALSE(engine::IsPointerOverUI(*w, 3));  // no such finger
}

}  // namespace
