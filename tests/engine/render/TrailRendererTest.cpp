// The trail: points behind a moving object that age out, Clear(), and stopping emission.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/RenderFixture.h"

namespace {

// Drives an object frame by frame and counts the points its trail holds. MoveAndStep sets the
// position before it steps the world, so the frame sees the new place. Expected counts follow from
// comparing the frames stepped with the trail's time.
class Trail : public ::testing::Test {
 protected:
  Trail() {
    mover = f.w.Make("Mover");
    trail = mover->AddComponent<engine::TrailRenderer>();
    trail->time = 0.35f;  // 3 frames of 0.1 s
    trail->minVertexDistance = 0.01f;
  }
  void MoveAndStep(float x) {
    mover->transform().SetLocalPosition({x, 0, 0});
    f.w.Step();
  }
  test::RenderFixture f;
  engine::GameObject* mover = nullptr;
  engine::TrailRenderer* trail = nullptr;
};

TEST_F(Trail, PointsLiveForTheTrailsTime) {
  for (int i = 0; i < 3; ++i) MoveAndStep(static_cast<float>(i));
  EXPECT_EQ(trail->positionCount(), 3);
  for (int i = 3; i < 8; ++i) MoveAndStep(static_cast<float>(i));
  EXPECT_EQ(trail->positionCount(), 4);  // the last 0.35 s: this frame's point and three before it
}

TEST_F(Trail, StandingStillAddsNoPoints) {
  MoveAndStep(1);
  // The second and third steps cover no distance, which is under minVertexDistance, so the first
  // point stays alone.
  MoveAndStep(1);
  MoveAndStep(1);
  EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(Trail, ClearDropsTheHistorySoNoLineJoinsTheNextPlace) {
  MoveAndStep(0);
  MoveAndStep(1);
  trail->Clear();
  // Moved but not yet stepped: the zero count below is Clear's own work.
  mover->transform().SetLocalPosition({5, 0, 0});
  EXPECT_EQ(trail->positionCount(), 0);
  EXPECT_FALSE(trail->HasContent());
  f.w.Step();
  EXPECT_EQ(trail->positionCount(), 1);
}

TEST_F(Trail, NotEmittingLetsTheLineRunOut) {
  MoveAndStep(0);
  MoveAndStep(1);
  trail->emitting = false;
  // Five frames take 0.5 s, longer than the 0.35 s a point lives.
  for (int i = 0; i < 5; ++i) MoveAndStep(2.f + static_cast<float>(i));
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
