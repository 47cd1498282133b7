// Controls driven by a finger: toggle groups switching, slider dragging and whole numbers, a
// button that is not interactable, and a broken UI field in a scene file.
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/scene/SceneLoader.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::Vec2;

class Controls : public ::testing::Test {
 protected:
  void SetUp() override { canvas = w.MakeCanvas(1); }
  // A toggle with a background graphic and a check mark, centred at canvas point `at`.
  engine::Toggle* MakeToggle(const std::string& name, Vec2 at, engine::ToggleGroup* group, bool on = false) {
    engine::Image* bg = w.MakeGraphic(&canvas->gameObject(), name, at, {100, 100});
    engine::Image* check = w.MakeGraphic(&bg->gameObject(), name + "Check", {}, {60, 60});
    auto* t = bg->gameObject().AddComponent<engine::Toggle>();
    t->graphic = check;
    t->SetIsOnWithoutNotify(on);
    t->SetGroup(group);
    t->onValueChanged.AddListener([this, name](bool v) { changes.push_back(name + (v ? "+" : "-")); });
    return t;
  }
  static Vec2 Screen(Vec2 canvasPoint) { return canvasPoint + Vec2{960, 540}; }

  test::UiTestWorld w;
  engine::Canvas* canvas = nullptr;
  std::vector<std::string> changes;
};

TEST_F(Controls, AToggleGroupKeepsExactlyOneOn) {
  auto* group = canvas->gameObject().AddComponent<engine::ToggleGroup>();
  engine::Toggle* t[3] = {MakeToggle("a", {-200, 0}, group), MakeToggle("b", {0, 0}, group),
                          MakeToggle("c", {200, 0}, group)};
  w.Step();  // the group's start switches the first one on
  EXPECT_TRUE(t[0]->isOn());
  EXPECT_EQ(changes, std::vector<std::string>{"a+"});
  changes.clear();

  w.Tap(Screen({0, 0}));
  EXPECT_EQ(changes, (std::vector<std::string>{"a-", "b+"}));
  EXPECT_FALSE(t[0]->isOn());
  EXPECT_TRUE(t[1]->isOn());
  EXPECT_EQ(t[1]->graphic->tint().a, 1);
  changes.clear();

  w.Tap(Screen({0, 0}));  // the one that is on stays on, and says so again
  EXPECT_TRUE(t[1]->isOn());
  EXPECT_EQ(changes, std::vector<std::string>{"b+"});
  changes.clear();

  group->allowSwitchOff = true;
  w.Tap(Screen({0, 0}));
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(changes, std::vector<std::string>{"b-"});
  w.Step(3);
  EXPECT_EQ(t[1]->graphic->tint().a, 0);  // the check mark faded out
}

TEST_F(Controls, AGroupStartingWithTwoOnKeepsTheFirst) {
  auto* group = canvas->gameObject().AddComponent<engine::ToggleGroup>();
  engine::Toggle* a = MakeToggle("a", {-200, 0}, group, true);
  engine::Toggle* b = MakeToggle("b", {0, 0}, group, true);
  w.Step();
  EXPECT_TRUE(a->isOn() != b->isOn());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

// A change notice may pick another toggle of the same group and bring new ones in: the pick made
// inside the notice and the one it interrupts both finish on their own copies of the group, and
// only the later pick stays on.
TEST_F(Controls, APickMadeInsideAnotherPicksNoticeLeavesOnlyItOn) {
  auto* group = canvas->gameObject().AddComponent<engine::ToggleGroup>();
  engine::Toggle* a = MakeToggle("a", {-200, 0}, group);
  MakeToggle("b", {0, 0}, group);
  engine::Toggle* c = MakeToggle("c", {200, 0}, group);
  w.Step();
  ASSERT_TRUE(a->isOn());
  bool joined = false;
  a->onValueChanged.AddListener([&](bool on) {
    if (on || joined) return;
    joined = true;
    for (int i = 0; i < 8; ++i) MakeToggle("late" + std::to_string(i), {0, 300}, group);  // the group grows
    c->SetIsOn(true);
  });
  w.Tap(Screen({0, 0}));  // b picked; its notice switches a off, and a's picks c
  EXPECT_TRUE(joined);
  EXPECT_TRUE(c->isOn());
  EXPECT_EQ(group->ActiveToggles(), std::vector<engine::Toggle*>{c});
}

class Sliders : public Controls {
 protected:
  // A 1000-unit track centred on the canvas (screen x 460..1460) with a fill and a 40-unit handle.
  void SetUp() override {
    Controls::SetUp();
    engine::Image* bg = w.MakeGraphic(&canvas->gameObject(), "slider", {}, {1000, 40});
    slider = bg->gameObject().AddComponent<engine::Slider>();
    auto* fillArea = w.MakeRect(&bg->gameObject(), "fillArea", {0, 0}, {}, {0, 0});
    fillArea->SetAnchorMax({1, 1});
    fill = w.MakeRect(&fillArea->gameObject(), "fill", {0, 0}, {}, {0, 0});
    auto* handleArea = w.MakeRect(&bg->gameObject(), "handleArea", {0, 0}, {}, {0, 0});
    handleArea->SetAnchorMax({1, 1});
    handle = w.MakeRect(&handleArea->gameObject(), "handle", {0, 0}, {}, {40, 0});
    handle->gameObject().AddComponent<engine::Image>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->SetMaxValue(10);
    slider->onValueChanged.AddListener([this](float v) { values.push_back(v); });
    w.Step();
  }
  engine::Slider* slider = nullptr;
  engine::RectTransform *fill = nullptr, *handle = nullptr;
  std::vector<float> values;
};

TEST_F(Sliders, PressingAndDraggingSetTheValueUnderTheFinger) {
  w.Down({460 + 250, 540});
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  w.Move({460 + 700, 545});  // dragging follows at once, no threshold
  EXPECT_FLOAT_EQ(slider->value(), 7);
  EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.7f);
  EXPECT_FLOAT_EQ(handle->position().x, 460 + 700);
  w.Move({2000, 540});  // beyond the end: clamped
  w.Up({2000, 540});
  EXPECT_FLOAT_EQ(slider->value(), 10);
  EXPECT_EQ(values, (std::vector<float>{2.5f, 7, 10}));
}

TEST_F(Sliders, WholeNumbersRoundEveryValue) {
  slider->SetWholeNumbers(true);
  values.clear();
  w.Down({460 + 240, 540});  // 2.4
  w.Move({460 + 260, 540});  // 2.6
  w.Move({460 + 270, 540});  // 2.7: still 3, no new notice
  w.Up({460 + 270, 540});
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_EQ(values, (std::vector<float>{2, 3}));
}

TEST_F(Sliders, GrabbingTheHandleKeepsItUnderTheFinger) {
  slider->SetValue(5);  // handle at screen x 960
  values.clear();
  w.Down({975, 540});  // 15 right of the handle's middle: no jump
  EXPECT_FLOAT_EQ(slider->value(), 5);
  w.Move({1075, 540});
  EXPECT_FLOAT_EQ(slider->value(), 6);
  w.Up({1075, 540});
}

TEST_F(Sliders, RightToLeftRunsTheOtherWay) {
  slider->direction = engine::Slider::Direction::RightToLeft;
  w.Tap({460 + 200, 540});
  EXPECT_FLOAT_EQ(slider->value(), 8);
  EXPECT_FLOAT_EQ(fill->anchorMin().x, 0.2f);
}

TEST_F(Controls, AButtonUnderANonInteractableGroupNeitherClicksNorLetsThePointerThrough) {
  int clicks = 0;
  engine::Image* g = w.MakeGraphic(&canvas->gameObject(), "button", {}, {200, 100});
  auto* button = g->gameObject().AddComponent<engine::Button>();
  button->onClick.AddListener([&clicks] { ++clicks; });
  w.Tap(Screen({}));
  EXPECT_EQ(clicks, 1);
  auto* group = canvas->gameObject().AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  w.Step();
  EXPECT_EQ(button->currentSelectionState(), engine::Selectable::SelectionState::Disabled);
  w.Down(Screen({}));
  EXPECT_TRUE(engine::IsPointerOverUI(*w, 0));
  w.Up(Screen({}));
  EXPECT_EQ(clicks, 1);
  button->interactable = true;  // its own flag does not override the group
  w.Tap(Screen({}));
  EXPECT_EQ(clicks, 1);
}

// Receives the positions an event trigger hands on, bound in scene data.
struct Recorder : engine::Component {
  std::vector<std::string> seen;
  void Down(Vec2 p) { seen.push_back("down " + std::to_string(static_cast<int>(p.x))); }
  void Drag(Vec2 p) { seen.push_back("drag " + std::to_string(static_cast<int>(p.x))); }
  void Up() { seen.push_back("up"); }
};

TEST(UiSceneData, EventTriggerEntriesCallWhatTheSceneBindsWithThePointerPosition) {
  test::UiTestWorld w;
  w->types().Component<Recorder>("Recorder").Method("Down", &Recorder::Down).Method("Drag", &Recorder::Drag).Method("Up", &Recorder::Up);
  const char* text = R"({"objects":[
    {"id":"rec","name":"Recorder","components":[{"type":"Recorder"}]},
    {"name":"Canvas","components":[{"type":"Canvas"},{"type":"CanvasScaler","match":1}],"children":[
      {"name":"Zone","components":[
        {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
        {"type":"Image","color":[1,1,1,0]},
        {"type":"EventTrigger","triggers":[
          {"eventID":"PointerDown","callback":[{"target":"#rec","method":"Recorder.Down"}]},
          {"eventID":"Drag","callback":[{"target":"#rec","method":"Recorder.Drag"}]},
          {"eventID":"PointerUp","callback":[{"target":"#rec","method":"Recorder.Up"}]}]}]}]}]})";
  std::string parseError;
  const engine::Json doc = engine::ParseJson(text, parseError);
  std::vector<engine::GameObject*> roots;
  std::vector<std::string> errors;
  ASSERT_TRUE(engine::SceneLoader::Build(*w, doc, "scenes/Zone.json", roots, errors)) << errors[0];
  for (engine::GameObject* r : roots) w->MoveToScene(*r, w->activeScene());
  for (engine::GameObject* r : roots) w->Activate(*r);
  w.Step();
  w.Down({100, 500});
  w.Move({105, 500});  // within the drag threshold: no drag yet
  w.Move({400, 500});
  w.Up({420, 500});    // the last move is delivered before the up
  auto* rec = roots[0]->GetComponent<Recorder>();
  EXPECT_EQ(rec->seen, (std::vector<std::string>{"down 100", "drag 400", "drag 420", "up"}));
}

TEST(UiSceneData, ABrokenUiFieldNamesFileObjectAndField) {
  test::UiTestWorld w;
  struct Case {
    const char* component;
    const char* fault;
  };
  const Case cases[] = {
      {R"({"type":"RectTransform","anchorMin":[0.5]})", "RectTransform.anchorMin: expected an array of 2 numbers"},
      {R"({"type":"Canvas","renderMode":"Sideways"})", "Canvas.renderMode: \"Sideways\" is not a value of Canvas.RenderMode"},
      {R"({"type":"CanvasScaler","match":"height"})", "CanvasScaler.match"},
      {R"({"type":"Slider","direction":3.5,"wholeNumbers":1})", "Slider.direction"},
      {R"({"type":"Button","onClick":[{"target":"#none","method":"Button.Press"}]})", "Button.onClick[0]"},
      {R"({"type":"Toggle","isOnn":true})", "no field \"isOnn\" in Toggle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    const std::string text = std::string(R"({"objects":[{"name":"Canvas","children":[{"name":"Play","components":[)") +
                             c.component + "]}]}]}";
    std::string parseError;
    const engine::Json doc = engine::ParseJson(text, parseError);
    ASSERT_TRUE(parseError.empty()) << parseError;
    std::vector<engine::GameObject*> roots;
    std::vector<std::string> errors;
    EXPECT_FALSE(engine::SceneLoader::Build(*w, doc, "scenes/Broken.json", roots, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("scenes/Broken.json: object \"Canvas/Play\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(c.fault), std::string::npos) << errors[0];
  }
}

}  // namespace
