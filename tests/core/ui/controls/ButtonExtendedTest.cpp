// ButtonExtended: a click's event, sound and press animation; labels and badges by name.
#include <gtest/gtest.h>

#include "core/tween/ScaleTween.h"
#include "core/ui/controls/Badge.h"
#include "core/ui/controls/ButtonExtended.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

using quibbo::ButtonExtended;

// Two labels share one name to test which of them wins, the badge entry has no name, and one child
// image is inactive. The button names neither its tween nor its click sound.
constexpr const char* kButton = R"({ "objects": [
  { "name": "Button",
    "components": [ { "type": "Image" }, { "type": "ScaleTween", "from": [1, 1, 1], "to": [1.2, 1.2, 1] },
      { "type": "ButtonExtended",
        "labels": [ { "labelName": "title", "label": "#title" }, { "labelName": "title", "label": "#other" } ],
        "badges": [ { "badge": "#badge" } ] } ],
    "children": [
      { "id": "title", "name": "Title", "components": [ { "type": "Text", "text": "Play" } ] },
      { "id": "other", "name": "Other", "components": [ { "type": "Text", "text": "Other" } ] },
      { "id": "badge", "name": "Badge", "components": [ { "type": "Image" }, { "type": "Badge" } ] },
      { "name": "Hidden", "active": false, "components": [ { "type": "Image" } ] } ] } ] })";

struct Buttons : ::testing::Test {
  test::ScreenTestWorld s;
  ButtonExtended* button = nullptr;
  // One frame lets the new objects start. The sound log is cleared afterwards, so tests see only
  // the sounds they cause.
  void SetUp() override {
    s.Build(kButton);
    button = s.Get<ButtonExtended>("Button");
    s.w.Step();
    s.ClearSounds();
  }
};

// A single Press() has to do three things before it returns: call the listeners, play the sound
// and start the scale tween forward. The scene data sets neither sfx nor the tween, so the button
// falls back to its default key and to the ScaleTween on its own object.
TEST_F(Buttons, AClickInvokesEventsPlaysItsSoundAndPresses) {
  int clicks = 0;
  button->events.AddListener([&] { ++clicks; });
  button->Press();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(s.Sounds(), std::vector<std::string>{"button_click"});
  EXPECT_TRUE(button->scaleTween->isPlaying);
  EXPECT_EQ(button->scaleTween->playbackDirection, quibbo::PlaybackDirection::FORWARD);

  s.w.Step();
  s.ClearSounds();
  button->sfx = "";
  button->Press();
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(s.Sounds().empty()) << "an empty key is silent";
}

TEST_F(Buttons, LabelsAndBadgesByName) {
  // Looks the text up again on each call, so it returns the current content and not a stored copy.
  auto text = [&](const char* name) { return s.Get<engine::Text>(name)->text; };
  // An unknown name must leave every label alone rather than fall back to the first one.
  button->SetLabel("Yes", "name");  // no label has that name
  EXPECT_EQ(text("Title"), "Play");
  EXPECT_EQ(text("Other"), "Other");
  button->SetLabel("Go", "title");  // the first pair of a name wins
  EXPECT_EQ(text("Title"), "Go");
  EXPECT_EQ(text("Other"), "Other");

  // Without an argument the entry that has no name is returned. The result is an entry holding a
  // reference to the badge, not the badge itself, and it is null for an unknown name, so callers
  // must check it.
  ASSERT_NE(button->GetBadge(), nullptr);
  EXPECT_EQ(button->GetBadge()->badge.Get(), s.Get<quibbo::Badge>("Badge"));
  EXPECT_EQ(button->GetBadge("stars"), nullptr);
}

// The material goes to the button's own image and to those of its children, and all of them share
// the same object. The inactive child is passed over and keeps no material.
TEST_F(Buttons, SetMaterialReachesTheImagesThatWereActive) {
  auto glow = engine::Material::Create("Custom/UIOutline");
  button->SetMaterial(glow);
  EXPECT_EQ(s.Get<engine::Image>("Button")->material(), glow);
  EXPECT_EQ(s.Get<engine::Image>("Badge")->material(), glow);
  EXPECT_EQ(s.Get<engine::Image>("Hidden")->material(), nullptr);
}

}  // namespace
