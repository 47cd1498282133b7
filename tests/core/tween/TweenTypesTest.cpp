// Every tween kind is a registered component whose fields scenes set by their names, and a
// copy made by Instantiate carries them.
#include <gtest/gtest.h>

#include "core/tween/AlphaTween.h"
#include "core/tween/BezierPositionTween.h"
#include "core/tween/ColorTween.h"
#include "core/tween/FillTween.h"
#include "core/tween/LightTween.h"
#include "core/tween/PositionTween.h"
#include "core/tween/RandomFloaterTween.h"
#include "core/tween/RotationTween.h"
#include "core/tween/ScaleTween.h"
#include "core/tween/SceneText.h"
#include "core/tween/SizeTween.h"
#include "core/tween/SquishStretchTween.h"
#include "core/tween/ValueTween.h"
#include "core/tween/VolumeTween.h"
#include "engine/EngineTypes.h"
#include "support/TestWorld.h"

namespace {

// One object carries nearly every tween kind, each with values that differ from one another, so
// that a field that is skipped or swapped shows up. Field names in the text must match the
// registered ones exactly.
TEST(TweenTypes, EveryKindTakesItsFieldsFromSceneDataAndCopies) {
  test::TestWorld w;
  engine::RegisterEngineTypes(*w);
  // The text also covers the forms a value can take: colors as a hex string or as four numbers,
  // enums by name, and a reference to an object that is declared further down.
  const auto roots = test::BuildScene(*w, R"({ "objects": [
    { "id": "k", "name": "Kinds", "components": [
      { "type": "Light2D" }, { "type": "AudioSource" },
      { "type": "AlphaTween", "customObjects": ["#other"], "propagate": true, "from": 0.2, "to": 0.8 },
      { "type": "ColorTween", "changeAlpha": false, "from": "#FF0000", "to": [0, 0, 1, 0.5] },
      { "type": "PositionTween", "from": [1, 2, 3], "to": [4, 5, 6], "local": false },
      { "type": "BezierPositionTween", "from": [1, 1], "to": [2, 2], "control": [0, 3], "localPosition": false },
      { "type": "ScaleTween", "from": [0, 0, 0], "to": [2, 2, 2], "repeat": "ZERO_TO_ONE" },
      { "type": "RotationTween", "from": [0, 0, 10], "to": [0, 0, 90], "unscaledTime": true },
      { "type": "SizeTween", "from": [1, 1], "to": [3, 4] },
      { "type": "FillTween", "from": 0.5, "to": 0.75 },
      { "type": "LightTween", "from": 1, "to": 0.25 },
      { "type": "VolumeTween", "from": 0.1, "to": 0.9, "playbackTime": 2 },
      { "type": "ValueTween", "from": 1, "to": 0.15, "repeat": "PING_PONG" },
      { "type": "SquishStretchTween", "xAxisPower": -0.5, "yAxisPower": 0.25 } ] },
    { "id": "other", "name": "Other", "children": [ { "name": "Floater", "components": [
      { "type": "RandomFloaterTween", "magnitude": 0.5, "playbackSpeed": 2 } ] } ] } ] })");
  // The floater's object is a child of Other, so only two roots come back. Both are indexed below,
  // which is why this check is fatal.
  ASSERT_EQ(roots.size(), 2u);
  // The copy is made before the loop body first runs, and both objects then pass through the same
  // checks. A field that loads correctly but is not copied fails only in the second round.
  for (engine::GameObject* k : {roots[0], w->Instantiate(*roots[0])}) {
    auto* alpha = k->GetComponent<quibbo::AlphaTween>();
    ASSERT_TRUE(alpha);
    // The list itself must be copied with its one entry before that entry can be read.
    ASSERT_EQ(alpha->customObjects.size(), 1u);
    EXPECT_EQ(alpha->customObjects[0].Get(), roots[1]) << "a reference outside the copy keeps its target";
    EXPECT_TRUE(alpha->propagate);
    EXPECT_FLOAT_EQ(alpha->to, 0.8f);
    auto* color = k->GetComponent<quibbo::ColorTween>();
    EXPECT_FALSE(color->changeAlpha);
    // A hex color without an alpha part loads as fully opaque.
    EXPECT_EQ(color->from, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(color->to, engine::Color(0, 0, 1, 0.5f));
    auto* position = k->GetComponent<quibbo::PositionTween>();
    EXPECT_EQ(position->to, engine::Vec3(4, 5, 6));
    EXPECT_FALSE(position->local);
    auto* bezier = k->GetComponent<quibbo::BezierPositionTween>();
    EXPECT_EQ(bezier->control, engine::Vec2(0, 3));
    EXPECT_FALSE(bezier->localPosition);
    EXPECT_EQ(k->GetComponent<quibbo::ScaleTween>()->repeat, quibbo::RepeatType::ZERO_TO_ONE);
    EXPECT_TRUE(k->GetComponent<quibbo::RotationTween>()->unscaledTime);
    EXPECT_EQ(k->GetComponent<quibbo::SizeTween>()->to, engine::Vec2(3, 4));
    EXPECT_FLOAT_EQ(k->GetComponent<quibbo::FillTween>()->from, 0.5f);
    auto* light = k->GetComponent<quibbo::LightTween>();
    EXPECT_FLOAT_EQ(light->to, 0.25f);
    // In the second round k is the copy, so the light must be the copy's own component. A
    // reference still pointing at the original's light would make the copy animate the wrong
    // object. The audio source below follows the same rule.
    EXPECT_EQ(light->_light.Get(), k->GetComponent<engine::Light2D>()) << "found at initialization";
    auto* volume = k->GetComponent<quibbo::VolumeTween>();
    // The captured default is the scene's 2 s, so scene fields are applied before the tween
    // initializes. If initialization came first, the default would be the built-in time instead.
    EXPECT_FLOAT_EQ(volume->defaultPlaybackTime, 2);
    EXPECT_EQ(volume->audioSource.Get(), k->GetComponent<engine::AudioSource>());
    EXPECT_EQ(k->GetComponent<quibbo::ValueTween>()->repeat, quibbo::RepeatType::PING_PONG);
    EXPECT_FLOAT_EQ(k->GetComponent<quibbo::SquishStretchTween>()->xAxisPower, -0.5f);
  }
  // Reached through its parent because it is not a root; it is checked once, outside the copy
  // loop.
  auto* floater = roots[1]->transform().GetChild(0)->gameObject().GetComponent<quibbo::RandomFloaterTween>();
  ASSERT_TRUE(floater);
  EXPECT_FLOAT_EQ(floater->magnitude, 0.5f);
  EXPECT_FLOAT_EQ(floater->playbackSpeed, 2);
  // No play call was made and no frame was stepped: the floater starts its routine by itself when
  // the scene is built.
  EXPECT_TRUE(floater->IsRoutineActive("animation"));
}

}  // namespace
