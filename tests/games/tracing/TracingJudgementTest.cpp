// The judgement of the finger against the strokes, on a screen over the real shape data without
// pictures: the start slack, lifting between strokes, and finishing a stroke to its very end.
#include <gtest/gtest.h>

#include "data/DataAssets.h"
#include "data/SerializedShapesData.h"
#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/object/GameObject.h"
#include "engine/platform/RecordingPlatform.h"
#include "games/tracing/TraceSpline.h"
#include "games/tracing/TracingGameScreen.h"
#include "support/TestWorld.h"

namespace {

using engine::Vec2;
using quibbo::ShapeData;
using quibbo::ShapeSpline;
using quibbo::TracingGameScreen;

class TracingJudgement : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterEngineTypes(w.world);
    quibbo::RegisterDataAssets(w->assets());
    shapes = w->assets().Load<quibbo::SerializedShapesData>("data/shapes.json");
    ASSERT_NE(shapes, nullptr);
  }
  // A screen on the group's shape `index`, with the scene's tuning.
  void Open(const std::string& group, int index) {
    TracingGameScreen::TAG_TO_LOAD = group;
    engine::GameObject* g = w.Make("Screen");
    screen = g->AddComponent<TracingGameScreen>();
    screen->shapes = shapes;
    screen->shapeParent = w.Make("ShapeParent");
    screen->newPointDistance = 0.05f;
    w.Step();
    screen->currentlyLoaded = index;
    screen->LoadShape(index);
  }
  const ShapeData& Shape() const { return *screen->currentShape; }
  Vec2 World(const ShapeSpline& s, float t) const {
    const Vec2 q = s.PointOnSpline(t) * (Shape().scale * 0.01f);
    return {q.x + Shape().offset.x, -q.y + Shape().offset.y};
  }
  // The finger along stroke `k` from its start to its end in 0.05 steps; it stays down.
  Vec2 Slide(int k) {
    const ShapeSpline& s = Shape().splines[static_cast<std::size_t>(k)];
    const float length = s.bezierLength() * Shape().scale * 0.01f;
    const int moves = std::max(1, static_cast<int>(length / 0.05f));
    screen->StartDraw(World(s, 0));
    for (int i = 1; i <= moves && length > 0; ++i) screen->ContinueDraw(World(s, static_cast<float>(i) / moves));
    return World(s, 1);
  }
  bool Vibrated() const { return !platform.haptics.empty(); }

  engine::RecordingPlatform platform;
  test::TestWorld w;
  std::shared_ptr<quibbo::SerializedShapesData> shapes;
  TracingGameScreen* screen = nullptr;
};

TEST_F(TracingJudgement, ATouchDownUpTo045AlongTheStrokeStartsItAndFurtherFailsAtOnce) {
  struct Case { float along; bool accepted; };
  for (const Case c : {Case{0, true}, Case{0.4f, true}, Case{0.7f, false}, Case{2.0f, false}}) {
    Open("Letter", 0);  // A: its first stroke runs 5.4 units from the apex
    platform.haptics.clear();
    const ShapeSpline& s = Shape().splines[0];
    screen->StartDraw(World(s, c.along / (s.bezierLength() * 0.01f)));
    const quibbo::TraceSpline& stroke = *screen->CurrentSpline();
    EXPECT_EQ(!stroke.allEmpty(), c.accepted) << c.along;
    EXPECT_EQ(screen->isDrawing, c.accepted) << c.along;
    EXPECT_EQ(Vibrated(), !c.accepted) << c.along;
    if (c.accepted) {
      EXPECT_GE(stroke.nextPoint(), static_cast<int>(c.along / stroke.step)) << c.along;
    }
  }
}

TEST_F(TracingJudgement, LiftingAfterAStrokeIsNoFailureAndLeavesTheOffPathBudgetWhole) {
  Open("Letter", 0);
  Slide(0);
  ASSERT_EQ(screen->CurrentSpline(), screen->splines[1]);
  screen->EndDraw();
  EXPECT_EQ(screen->currentLoseLength, 0);
  EXPECT_FALSE(Vibrated());

  // The next stroke begins with the whole budget: a short slip off it does not reset it.
  const ShapeSpline& s = Shape().splines[1];
  const Vec2 start = World(s, 0);
  screen->StartDraw(start);
  screen->ContinueDraw(World(s, 0.05f));
  const Vec2 off = World(s, 0.05f) + Vec2{0.35f, 0};
  screen->ContinueDraw(off);
  screen->ContinueDraw(off + Vec2{0.1f, 0});
  EXPECT_TRUE(screen->isDrawing);
  EXPECT_FALSE(screen->CurrentSpline()->allEmpty());
  EXPECT_GT(screen->currentLoseLength, 0);
  EXPECT_LE(screen->currentLoseLength, screen->errorSpace);
}

// Finishing a stroke to the round end of its guide, and 0.2 past it, uses up nothing: on every
// shape with a stroke after the first, the finger is still drawing and nothing is counted off.
TEST_F(TracingJudgement, FinishingAStrokeToItsEndAndBeyondIsNoFailure) {
  int checked = 0;
  for (const char* group : {"Letter", "Number", "Shape"}) {
    int index = 0;
    for (const ShapeData& shape : shapes->shapesData) {
      if (shape.tag != group) continue;
      const int at = index++;
      if (shape.splines.size() < 2 || shape.splines[0].points.size() < 2) continue;
      Open(group, at);
      platform.haptics.clear();
      const Vec2 end = Slide(0);
      const Vec2 heading = (end - World(Shape().splines[0], 0.97f)).Normalized();
      for (int i = 1; i <= 4; ++i) screen->ContinueDraw(end + heading * (0.05f * static_cast<float>(i)));
      EXPECT_EQ(screen->CurrentSpline(), screen->splines[1]) << shape.shapeName;
      EXPECT_TRUE(screen->isDrawing) << shape.shapeName;
      EXPECT_EQ(screen->currentLoseLength, 0) << shape.shapeName;
      EXPECT_FALSE(Vibrated()) << shape.shapeName;
      screen->EndDraw();
      EXPECT_EQ(screen->currentLoseLength, 0) << shape.shapeName;
      ++checked;
    }
  }
  EXPECT_GT(checked, 30);
}

}  // namespace
