// TouchZone with a SwipeHandler bound in scene data, driven by a finger through the UI routing:
// positions scaled to canvas units, moves relative to the press.
#include <gtest/gtest.h>

#include "core/CoreTypes.h"
#include "core/tween/SceneText.h"
#include "core/ui/controls/SwipeHandler.h"
#include "core/ui/controls/TouchZone.h"
#include "engine/ui/UiTestWorld.h"

namespace {

using quibbo::SwipeHandler;

// Sends a finger through the canvas, the TouchZone and its scene bindings to a SwipeHandler on
// another object. The zone fills the canvas through its stretched anchors, so the presses land on
// it. Its two events are bound by id and method name, which is why the core types are registered
// before the scene is built. Code listeners on the zone and on the handler record what each of
// them passes on.
constexpr const char* kZone = R"({ "objects": [
  { "name": "Canvas", "components": [ { "type": "Canvas" }, { "type": "CanvasScaler", "match": 1 } ],
    "children": [
      { "id": "zone", "name": "Zone", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "Image" },
          { "type": "TouchZone", "dragPositionRelative": true,
            "onPointerDown": [ { "target": "#swipe", "method": "SwipeHandler.OnPointerDown" } ],
            "onPointerMove": [ { "target": "#swipe", "method": "SwipeHandler.OnPointerMove" } ] } ] },
      { "id": "swipe", "name": "Swipe", "components": [ { "type": "SwipeHandler", "swipeDirection": "BOTH", "swipeTime": 0.5 } ] } ] } ] })";

// The scaler matches height, and 2160 pixels give a canvas scale of 2. Positions stay in screen
// pixels until scalePosition is set. The swipe needs 216 pixels: a travel of 1150 - 1000 = 150
// falls short, and 1250 - 1000 = 250 passes.
TEST(TouchZone, FeedsASwipeThroughSceneBindings) {
  test::UiTestWorld w({3840, 2160});  // canvas scale 2
  quibbo::RegisterCoreTypes(w->types());
  test::BuildScene(*w, kZone);
  w.Step();
  auto* zone = w->FindObjectOfType<quibbo::TouchZone>();
  auto* swipe = w->FindObjectOfType<SwipeHandler>();
  std::vector<SwipeHandler::SwipeDirection> seen;
  swipe->onSwipe.AddListener([&](SwipeHandler::SwipeDirection d) { seen.push_back(d); });
  std::vector<engine::Vec2> moves;
  zone->onPointerMove.AddListener([&](engine::Vec2 p) { moves.push_back(p); });
  ASSERT_FLOAT_EQ(swipe->_swipeDistance, 216);  // 0.1 × 2160 pixels

  w.Down({1000, 1000});
  EXPECT_EQ(zone->originPosition, (engine::Vec2{1000, 1000}));
  w.Move({1000, 1150});  // 150 up: not yet
  w.Move({1000, 1250});  // 250 up: a swipe
  w.Up({1000, 1250});
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), (engine::Vec2{0, 250})) << "relative to the press";
  EXPECT_EQ(seen, std::vector<SwipeHandler::SwipeDirection>{SwipeHandler::SwipeDirection::UP});

  // Both the origin and the moves are now divided by the scale of 2: the press at 1000 becomes
  // 500, and the travel of 1400 - 1000 = 400 pixels becomes 200.
  zone->scalePosition = true;  // screen pixels to canvas units
  moves.clear();
  w.Down({1000, 1000});
  EXPECT_EQ(zone->originPosition, (engine::Vec2{500, 500}));
  w.Move({1400, 1000});
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), (engine::Vec2{200, 0}));
  w.Up({1400, 1000});
}

}  // namespace
