// Screen, viewport and world conversions of the orthographic camera at several screen shapes.
#include <gtest/gtest.h>

#include "engine/render/RenderFixture.h"

namespace {

using engine::Vec3;

// Compares the camera's screen, world and viewport conversions with values worked out by hand, and
// checks which camera counts as the main one. Each Shape gives a screen size and a camera
// position; the parameterised test builds a fixture of that size, moves the camera, and takes each
// point from screen to world and back, then on to the viewport.
struct Shape {
  const char* what;
  float w, h;
  Vec3 cameraAt;
};

class CameraConversions : public ::testing::TestWithParam<Shape> {};

TEST_P(CameraConversions, ScreenCornersAndCentreMapToTheViewAndBack) {
  const Shape& s = GetParam();
  test::RenderFixture f({s.w, s.h});
  f.camera->transform().SetPosition(s.cameraAt);
  // The view is 10 units high, so half of it is 5, and the width follows the screen: 1920 × 1080
  // gives a half width of about 8.89.
  const float aspect = s.w / s.h, halfW = 5 * aspect;
  EXPECT_FLOAT_EQ(f.camera->aspect(), aspect);

  struct Point { Vec3 screen, world; };
  // The z of a screen point is the distance in front of the camera, so it is added to the camera's
  // own z.
  const Point points[] = {
      {{0, 0, 10}, {s.cameraAt.x - halfW, s.cameraAt.y - 5, s.cameraAt.z + 10}},
      {{s.w, s.h, 10}, {s.cameraAt.x + halfW, s.cameraAt.y + 5, s.cameraAt.z + 10}},
      {{s.w / 2, s.h / 2, 0}, {s.cameraAt.x, s.cameraAt.y, s.cameraAt.z}},
      {{s.w / 4, s.h, 10}, {s.cameraAt.x - halfW / 2, s.cameraAt.y + 5, s.cameraAt.z + 10}},
  };
  for (const Point& p : points) {
    const Vec3 w = f.camera->ScreenToWorldPoint(p.screen);
    EXPECT_NEAR(w.x, p.world.x, 1e-4) << s.what;
    EXPECT_NEAR(w.y, p.world.y, 1e-4) << s.what;
    EXPECT_NEAR(w.z, p.world.z, 1e-4) << s.what;
    const Vec3 back = f.camera->WorldToScreenPoint(w);
    EXPECT_NEAR(back.x, p.screen.x, 1e-2) << s.what;
    EXPECT_NEAR(back.y, p.screen.y, 1e-2) << s.what;
    EXPECT_NEAR(back.z, p.screen.z, 1e-4) << s.what;
    const Vec3 v = f.camera->WorldToViewportPoint(w);
    EXPECT_NEAR(v.x, p.screen.x / s.w, 1e-5) << s.what;
    EXPECT_NEAR(v.y, p.screen.y / s.h, 1e-5) << s.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraConversions,
                         ::testing::Values(Shape{"16:9 at the origin", 1920, 1080, {0, 0, -10}},
                                           Shape{"tall phone, moved camera", 2340, 1080, {3, -2, -10}},
                                           Shape{"tablet 4:3", 2048, 1536, {0, 0, -10}},
                                           Shape{"small square", 300, 300, {-1, 1, -5}}));

TEST(CameraMain, IsTheLowestDepthScreenCameraAndSkipsRenderTextureCameras) {
  test::RenderFixture f;
  EXPECT_EQ(engine::Camera::MainOf(*f.w), f.camera);
  auto* low = f.w.Make("Low")->AddComponent<engine::Camera>();
  low->depth = -1;
  // The lower depth would make this camera the main one, but drawing into a texture rules it out
  // until the target is reset.
  low->targetTexture = engine::RenderTexture::Make(16, 16);
  EXPECT_EQ(engine::Camera::MainOf(*f.w), f.camera);
  low->targetTexture.reset();
  EXPECT_EQ(engine::Camera::MainOf(*f.w), low);
  low->gameObject().SetActive(false);
  EXPECT_EQ(engine::Camera::MainOf(*f.w), f.camera);
}

}  // namespace
