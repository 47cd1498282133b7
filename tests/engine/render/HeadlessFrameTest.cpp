// Whole frames on the software renderer: pixels where sprites are, the clear colour elsewhere,
// the blur, and render-texture cameras.
#include <gtest/gtest.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/RenderFixture.h"

namespace {

using test::Rgb;

// The world's y points up: rows are counted from the bottom here.
Rgb PixelFromBottom(SDL_Surface* s, int x, int yFromBottom) { return test::PixelAt(s, x, s->h - 1 - yFromBottom); }

class HeadlessFrame : public ::testing::Test {
 protected:
  SDL_Surface* Frame() {
    f.frame->Attach(*f.w);
    f.w.Step();
    SDL_FreeSurface(shot);
    shot = f.device->ReadPixels();
    return shot;
  }
  ~HeadlessFrame() override { SDL_FreeSurface(shot); }
  test::RenderFixture f;
  SDL_Surface* shot = nullptr;
};

TEST_F(HeadlessFrame, DrawsSpritesWhereTheyAreOverTheBackground) {
  f.camera->backgroundColor = {0, 0, 1, 1};
  f.AddSprite("Red", test::FlatSprite(255, 0, 0), {0, 0, 0});           // 1 unit = 10 px, at the centre
  test::LogCapture quiet;
  f.AddSprite("Missing", f.w->assets().Load<engine::Sprite>("art/nowhere.svg"), {5, 0, 0});
  SDL_Surface* s = Frame();
  ASSERT_TRUE(s);
  const Rgb centre = PixelFromBottom(s, 100, 50), corner = PixelFromBottom(s, 5, 5), placeholder = PixelFromBottom(s, 150, 50);
  EXPECT_GT(centre.r, 200);
  EXPECT_LT(centre.b, 50);
  EXPECT_LT(corner.r, 50);
  EXPECT_GT(corner.b, 200);
  // Magenta or black squares of the checker, never the blue background.
  EXPECT_TRUE((placeholder.r > 200 && placeholder.b > 200 && placeholder.g < 50) || placeholder.r + placeholder.g + placeholder.b < 30);
}

TEST_F(HeadlessFrame, BlurSpreadsASharpEdge) {
  f.camera->backgroundColor = {0, 0, 0, 1};
  auto* r = f.AddSprite("White", test::FlatSprite(255, 255, 255), {-5, 0, 0});
  r->SetSize({10, 20});  // the left half of the view white, the right half black
  const Rgb sharp = PixelFromBottom(Frame(), 104, 50);
  f.camera->gameObject().AddComponent<engine::CameraBlur>()->interpolation = 1;
  const Rgb blurred = PixelFromBottom(Frame(), 104, 50);
  EXPECT_LT(sharp.r, 10);
  EXPECT_GT(blurred.r, 20);
}

TEST_F(HeadlessFrame, ARenderTextureCameraDrawsIntoItsTexture) {
  auto* second = f.w.Make("Item camera");
  second->transform().SetLocalPosition({100, 0, -10});
  auto* cam = second->AddComponent<engine::Camera>();
  cam->backgroundColor = {0, 1, 0, 1};
  cam->targetTexture = engine::RenderTexture::Make(32, 32);
  f.camera->backgroundColor = {0, 0, 0, 1};
  // The main camera shows the render texture on a sprite.
  auto shown = engine::Sprite::Create(cam->targetTexture, 32);
  f.AddSprite("Screen", shown, {0, 0, 0});
  const Rgb centre = PixelFromBottom(Frame(), 100, 50);
  EXPECT_GT(centre.g, 200);
  EXPECT_LT(centre.r, 50);
}

}  // namespace

namespace {

// Plain colour (untextured) triangles, as UI shades and panels of one colour are, blend over
// what is below them like textured ones do.
TEST(RenderDevice, UntexturedTrianglesBlendOverTheFrame) {
  std::string error;
  auto device = engine::RenderDevice::CreateHeadless(40, 20, error);
  ASSERT_TRUE(device) << error;
  device->Clear({0, 0, 0, 1});
  engine::DrawList list;
  list.SetTexture(nullptr);
  const engine::Vec2 p[4] = {{5, 3}, {33, 4}, {35, 17}, {4, 16}};
  const engine::Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const engine::Color c[4] = {{1, 0, 0, 0.5f}, {1, 0, 0, 0.5f}, {1, 0, 0, 0.5f}, {1, 0, 0, 0.5f}};
  list.Quad(p, uv, c);
  device->Submit(list);
  SDL_Surface* s = device->ReadPixels();
  ASSERT_TRUE(s);
  const Uint32 px = static_cast<Uint32*>(s->pixels)[10 * (s->pitch / 4) + 20];
  Uint8 r, g, b, a;
  SDL_GetRGBA(px, s->format, &r, &g, &b, &a);
  SDL_FreeSurface(s);
  EXPECT_NEAR(r, 128, 3);
  EXPECT_GE(a, 250) << "blended onto the opaque frame, not copied over it";
}

}  // namespace

namespace {

// A window's renderer reports the size of the render target that is set, not the screen's:
// after an off-screen camera the screen's cameras must still draw over the whole screen.
TEST(RenderTargets, AnOffScreenCameraLeavesTheScreenTargetAndSizeAsTheyWere) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_ARGB8888);
  // Drawn through SDL's renderer as a window is: the device does not know the pixels behind it.
  auto device = engine::RenderDevice::ForRenderer(SDL_CreateSoftwareRenderer(screen), true);
  test::TestWorld w;
  engine::RegisterEngineTypes(*w);
  w->input().SetScreenSize({200, 100});
  engine::GameObject* main = w.Make("Main Camera");
  main->transform().SetLocalPosition({0, 0, -10});
  main->AddComponent<engine::Camera>()->backgroundColor = {0, 0, 1, 1};
  engine::GameObject* item = w.Make("Item camera");
  item->transform().SetLocalPosition({100, 0, -10});
  auto* cam = item->AddComponent<engine::Camera>();
  cam->targetTexture = engine::RenderTexture::Make(32, 32);
  engine::GameObject* red = w.Make("Red");
  auto* r = red->AddComponent<engine::SpriteRenderer>();
  r->sprite = test::FlatSprite(255, 0, 0);
  r->SetSize({30, 12});  // past every edge of the view
  engine::FrameRenderer frame(*device);
  frame.Attach(*w);
  w.Step();
  w.Step();

  EXPECT_EQ(SDL_GetRenderTarget(device->sdl()), nullptr);
  SDL_Rect viewport{};
  SDL_RenderGetViewport(device->sdl(), &viewport);
  EXPECT_EQ(viewport.w, 200);
  EXPECT_EQ(viewport.h, 100);
  for (auto [x, y] : {std::pair{0, 0}, {199, 0}, {0, 99}, {199, 99}, {100, 50}})
    EXPECT_GT(PixelFromBottom(screen, x, y).r, 200) << x << ", " << y;
  device->SetTarget(cam->targetTexture.get());
  EXPECT_EQ(device->outputSize(), (engine::Vec2{200, 100}));
  device->SetTarget(nullptr);
  w->onRender = nullptr;
  device.reset();
  SDL_FreeSurface(screen);
}

}  // namespace
