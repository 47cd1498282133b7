// Canvas scaling: the scale factor and canvas size on screens of several shapes, and rectangles
// anchored to the edges staying at those edges.
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"

namespace {

using engine::Vec2;

struct ScreenCase {
  const char* name;
  Vec2 screen;
  float match;
  float scale;       // screen pixels per canvas unit
  Vec2 canvasSize;   // canvas units
};

const ScreenCase kScreens[] = {
    {"16:9 height", {1920, 1080}, 1, 1, {1920, 1080}},
    {"16:9 larger, height", {2560, 1440}, 1, 1.3333333f, {1920, 1080}},
    {"4:3 tablet, height", {2048, 1536}, 1, 1.4222222f, {1440, 1080}},
    {"2.16:1 phone, height", {2333, 1080}, 1, 1, {2333, 1080}},
    {"portrait, height", {1080, 1920}, 1, 1.7777778f, {607.5f, 1080}},
    {"16:9 width", {1920, 1080}, 0, 1, {1920, 1080}},
    {"4:3 tablet, width", {2048, 1536}, 0, 1.0666667f, {1920, 1440}},
    {"2.16:1 phone, width", {2333, 1080}, 0, 1.2151042f, {1920, 888.8f}},
    {"portrait, width", {1080, 1920}, 0, 0.5625f, {1920, 3413.3333f}},
    // The blend is logarithmic: twice as wide and half as high is no change at 0.5.
    {"twice wide, half high, halfway", {3840, 540}, 0.5f, 1, {3840, 540}},
};

class CanvasScaling : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(CanvasScaling, FitsTheScreenWithTheReferenceMatched) {
  const ScreenCase& c = GetParam();
  test::UiTestWorld w(c.screen);
  engine::Canvas* canvas = w.MakeCanvas(c.match);
  w.Step();
  EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
  const Vec2 size = canvas->rectTransform().size();
  EXPECT_NEAR(size.x, c.canvasSize.x, 0.5f);
  EXPECT_NEAR(size.y, c.canvasSize.y, 0.5f);
  // World space of an overlay canvas is screen pixels: its corners are the screen's.
  engine::Vec3 corners[4];
  canvas->rectTransform().GetWorldCorners(corners);
  EXPECT_NEAR(corners[0].x, 0, 0.01f);
  EXPECT_NEAR(corners[0].y, 0, 0.01f);
  EXPECT_NEAR(corners[2].x, c.screen.x, 0.05f);
  EXPECT_NEAR(corners[2].y, c.screen.y, 0.05f);
  EXPECT_NEAR(canvas->transform().lossyScale().x, c.scale, 1e-4f);
}

TEST_P(CanvasScaling, RectanglesAnchoredToEdgesStayAtThem) {
  const ScreenCase& c = GetParam();
  test::UiTestWorld w(c.screen);
  engine::Canvas* canvas = w.MakeCanvas(c.match);
  engine::GameObject& root = canvas->gameObject();
  // 100 units in from the right edge and 50 down from the top; a bar stretched along the bottom.
  auto* corner = w.MakeRect(&root, "corner", {1, 1}, {-100, -50}, {80, 80});
  auto* bar = w.MakeRect(&root, "bar", {0, 0}, {0, 0}, {0, 120});
  bar->SetAnchorMax({1, 0});
  bar->SetPivot({0.5f, 0});
  w.Step();
  const engine::Vec3 p = corner->position();
  EXPECT_NEAR(p.x, c.screen.x - 100 * c.scale, 0.05f);
  EXPECT_NEAR(p.y, c.screen.y - 50 * c.scale, 0.05f);
  engine::Vec3 b[4];
  bar->GetWorldCorners(b);
  EXPECT_NEAR(b[0].x, 0, 0.05f);
  EXPECT_NEAR(b[3].x, c.screen.x, 0.05f);
  EXPECT_NEAR(b[1].y - b[0].y, 120 * c.scale, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScaling, ::testing::ValuesIn(kScreens),
                         test::CaseName());

TEST(CanvasScaling, FollowsTheScreenWhenItIsResized) {
  test::UiTestWorld w({1920, 1080});
  engine::Canvas* canvas = w.MakeCanvas(1);
  auto* corner = w.MakeRect(&canvas->gameObject(), "corner", {1, 0}, {-10, 10}, {20, 20});
  w.Step();
  w->input().SetScreenSize({2048, 1536});
  w.Step();
  EXPECT_NEAR(canvas->rectTransform().size().x, 1440, 0.01f);
  EXPECT_NEAR(corner->position().x, 2048 - 10 * 1536.f / 1080.f, 0.01f);
}

TEST(CanvasScaling, ACameraCanvasLiesInTheCamerasWorldWhereItShows) {
  test::UiTestWorld w({2048, 1536});  // 4:3, scale 1536 / 1080
  engine::GameObject* eye = w.Make("camera");
  eye->transform().SetLocalPosition({2, 1, -10});
  eye->AddComponent<engine::Camera>();  // orthographic size 5: 10 units tall
  engine::Canvas* canvas = w.MakeCanvas(1);
  canvas->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
  canvas->planeDistance = 10;
  auto* corner = w.MakeGraphic(&canvas->gameObject(), "corner", {0, 0}, {100, 100});
  corner->rectTransform().SetAnchorMin({1, 0.5f});
  corner->rectTransform().SetAnchorMax({1, 0.5f});
  corner->rectTransform().SetAnchoredPosition({-100, 0});
  w.Step();
  const float unitsPerCanvasUnit = 10.f / 1080;  // the canvas is 1080 units tall, the view 10
  EXPECT_NEAR(canvas->transform().lossyScale().x, unitsPerCanvasUnit, 1e-6f);
  EXPECT_NEAR(canvas->transform().position().z, 0, 1e-5f);
  EXPECT_NEAR(corner->rectTransform().position().x, 2 + (1440 / 2.f - 100) * unitsPerCanvasUnit, 1e-4f);
  EXPECT_NEAR(corner->rectTransform().position().y, 1, 1e-4f);
  // A finger on the screen where it shows hits it.
  const float pixelsPerCanvasUnit = 1536.f / 1080;
  EXPECT_EQ(engine::RaycastUi(*w, {2048 - 100 * pixelsPerCanvasUnit, 768}).graphic.Get(), corner);
  EXPECT_FALSE(engine::RaycastUi(*w, {2048 - 200 * pixelsPerCanvasUnit, 768}));
}

TEST(CanvasScaling, ConstantPixelSizeAndExpandShrinkModes) {
  engine::CanvasScaler s;
  s.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  s.scaleFactor = 2;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({1000, 1000}), 2);
  s.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  s.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({2048, 1536}), 2048.f / 1920.f);  // the whole reference shows
  s.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Shrink;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({2048, 1536}), 1536.f / 1080.f);  // the reference fills it
}

}  // namespace
