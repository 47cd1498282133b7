// The tracing flow on a screen over the real shape data: the first shape of a group is the first
// not yet learnt, navigation wraps both ways, and the background changes every five letters and
// with every number.
#include <gtest/gtest.h>

#include "data/DataAssets.h"
#include "data/SerializedShapesData.h"
#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "games/tracing/TracingGameScreen.h"
#include "support/TestWorld.h"

namespace {

using quibbo::TracingGameScreen;

// Drives a tracing screen in a headless world and checks which shape and which background picture
// it arrives at. SetUp registers the component and data types before Open loads the shapes through
// them. Learnt has to come before Open, because Open steps the world and the tests read the chosen
// shape straight after. Each Open adds another screen to the same world, and the fixture's
// pointers follow the newest.
class TracingFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes(w.world);
    quibbo::RegisterDataAssets(w->assets());
    // Blank sprites are enough, as the tests compare pointers and not pixels.
    for (int i = 0; i < 3; ++i) pictures.push_back(std::make_shared<engine::Sprite>());
  }
  void Open(const std::string& group) {
    // The group reaches the screen through a static, so it is set before the component exists.
    TracingGameScreen::TAG_TO_LOAD = group;
    screen = w.Make("Screen")->AddComponent<TracingGameScreen>();
    screen->shapes = w->assets().Load<quibbo::SerializedShapesData>("data/shapes.json");
    screen->shapeParent = w.Make("ShapeParent");
    background = w.Make("Background")->AddComponent<engine::SpriteRenderer>();
    screen->bgRenderers = {engine::Ref<engine::SpriteRenderer>(background)};
    screen->ipadBGs = pictures;
    // The first frame runs only once the fields above are filled.
    w.Step();
  }
  void Learnt(const std::string& name) { w->settings().SetInt(std::string(TracingGameScreen::SHAPES_KEY) + name, 1); }

  test::TestWorld w;
  std::vector<std::shared_ptr<engine::Sprite>> pictures;
  TracingGameScreen* screen = nullptr;
  engine::SpriteRenderer* background = nullptr;
};

TEST_F(TracingFlow, AGroupStartsAtItsFirstShapeNotYetLearntOrAtTheFirstWhenAllAre) {
  for (int i = 0; i < 3; ++i) Learnt("t_number_" + std::to_string(i));
  Open("Number");
  EXPECT_EQ(screen->currentlyLoaded, 3);
  EXPECT_EQ(screen->currentShape->shapeName, "t_number_3");

  // With all ten marked there is no unlearnt index left, so the choice falls back to 0.
  for (int i = 0; i < 10; ++i) Learnt("t_number_" + std::to_string(i));
  Open("Number");
  EXPECT_EQ(screen->currentlyLoaded, 0);
}

TEST_F(TracingFlow, NextAndPreviousWrapAroundTheGroup) {
  Open("Shape");
  screen->Previous();
  // One step back from 0 lands on 11, the last of twelve shapes.
  EXPECT_EQ(screen->currentlyLoaded, 11);
  EXPECT_EQ(screen->currentShape->shapeName, "t_shape_hexagon");
  screen->Next();
  EXPECT_EQ(screen->currentlyLoaded, 0);
  EXPECT_EQ(screen->currentShape->shapeName, "t_shape_circle");
}

TEST_F(TracingFlow, TheBackgroundChangesEveryFiveLettersAndWithEveryNumber) {
  struct Case { const char* group; int index; int picture; };
  // Letters follow (index / 5) % 3, so 15 gives 3 and wraps to picture 0; numbers follow index %
  // 3, so 4 gives 1.
  for (const Case c : {Case{"Letter", 0, 0}, Case{"Letter", 4, 0}, Case{"Letter", 5, 1}, Case{"Letter", 10, 2},
                       Case{"Letter", 15, 0}, Case{"Number", 1, 1}, Case{"Number", 4, 1}, Case{"Shape", 2, 2}}) {
    Open(c.group);
    screen->currentlyLoaded = c.index;
    screen->LoadShape(c.index);
    EXPECT_EQ(screen->loadedBGIndex, c.picture) << c.group << " " << c.index;
    EXPECT_EQ(background->sprite, pictures[static_cast<std::size_t>(c.picture)]) << c.group << " " << c.index;
  }
}

}  // namespace
