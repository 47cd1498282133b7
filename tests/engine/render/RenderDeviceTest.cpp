// The render device on SDL's software renderer: what reaches SDL_RenderGeometry draws whole.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RenderTexture.h"

namespace {

using engine::Vec2;

using test::PixelAt;

std::shared_ptr<engine::Texture> Flat(Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255, int w = 64, int h = 64) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
  return engine::Texture::FromSurface(s, "flat");
}

class RenderDeviceFrame : public ::testing::Test {
 protected:
  void Make(int w, int h) {
    std::string error;
    device = engine::RenderDevice::CreateHeadless(w, h, error);
    ASSERT_TRUE(device) << error;
  }
  // An axis-aligned textured quad in target pixels (y down), uv from `uv0` to `uv1`.
  static void Rect(engine::DrawList& list, const engine::Texture* t, Vec2 p0, Vec2 p1, Vec2 uv0 = {0, 0},
                   Vec2 uv1 = {1, 1}) {
    list.SetTexture(t);
    const Vec2 p[4] = {{p0.x, p1.y}, {p1.x, p1.y}, {p1.x, p0.y}, {p0.x, p0.y}};
    const Vec2 uv[4] = {{uv0.x, uv1.y}, {uv1.x, uv1.y}, {uv1.x, uv0.y}, {uv0.x, uv0.y}};
    const engine::Color c[4] = {engine::Color::White(), engine::Color::White(), engine::Color::White(), engine::Color::White()};
    list.Quad(p, uv, c);
  }
  SDL_Surface* Draw(const engine::DrawList& list) {
    device->Clear({0, 0, 0, 1});
    device->Submit(list);
    SDL_FreeSurface(shot);
    shot = device->ReadPixels();
    return shot;
  }
  ~RenderDeviceFrame() override { SDL_FreeSurface(shot); }
  std::unique_ptr<engine::RenderDevice> device;
  SDL_Surface* shot = nullptr;
};

// SDL 2 refuses a whole SDL_RenderGeometry call when one texture coordinate leaves 0..1 by as
// little as float rounding does (a scrolled texture cut at its repeats gives -1e-7): one such
// vertex of a frame must not take every other picture of it along.
TEST_F(RenderDeviceFrame, ATextureCoordinateAHairOutsideTheTextureBlanksNothing) {
  Make(100, 50);
  auto red = Flat(255, 0, 0), green = Flat(0, 255, 0);
  engine::DrawList list;
  Rect(list, green.get(), {50, 0}, {100, 50}, {-1e-7f, 0}, {1, 1 + 1e-7f});
  Rect(list, red.get(), {0, 0}, {50, 50});
  SDL_Surface* s = Draw(list);
  ASSERT_TRUE(s);
  EXPECT_GT(PixelAt(s, 25, 25).r, 200);
  EXPECT_GT(PixelAt(s, 75, 25).g, 200);
}

// Large and partly off-screen triangles are cut into cells before SDL's software renderer sees
// them. A half-transparent picture shows any fault of the cut: a gap between two pieces lets the
// black through, two pieces over one pixel blend it twice. Quads turned by several angles put the
// shared diagonal and the edges across many cell lines.
TEST_F(RenderDeviceFrame, ALargeQuadCutIntoCellsShowsNoSeam) {
  Make(1280, 720);
  auto glass = Flat(255, 255, 255, 128, 4, 4);
  for (float degrees : {0.f, 7.f, 20.f, 33.f, 45.f, 90.f + 12.f}) {
    const float a = degrees * 3.14159265f / 180, c = std::cos(a), s = std::sin(a);
    const Vec2 centre{610, 350}, half{690, 400};
    auto corner = [&](float x, float y) { return Vec2{centre.x + x * c - y * s, centre.y + x * s + y * c}; };
    const Vec2 p[4] = {corner(-half.x, half.y), corner(half.x, half.y), corner(half.x, -half.y), corner(-half.x, -half.y)};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const engine::Color white[4] = {engine::Color::White(), engine::Color::White(), engine::Color::White(), engine::Color::White()};
    engine::DrawList list;
    list.SetTexture(glass.get());
    list.Quad(p, uv, white);
    SDL_Surface* shot = Draw(list);
    ASSERT_TRUE(shot);
    int wrong = 0, inside = 0;
    std::string first;
    for (int y = 0; y < 720; ++y)
      for (int x = 0; x < 1280; ++x) {
        // The pixel centre in the quad's own frame, 2 px in from its outline.
        const float dx = x + 0.5f - centre.x, dy = y + 0.5f - centre.y;
        if (std::abs(dx * c + dy * s) > half.x - 2 || std::abs(-dx * s + dy * c) > half.y - 2) continue;
        ++inside;
        const int v = PixelAt(shot, x, y).r;
        if (std::abs(v - 128) > 2) {
          if (!wrong++) first = std::to_string(x) + "," + std::to_string(y) + " = " + std::to_string(v);
        }
      }
    EXPECT_GT(inside, 300000) << degrees;
    EXPECT_EQ(wrong, 0) << "turned " << degrees << " degrees: first wrong pixel " << first;
  }
}

// Upright pictures of one colour are copied, not drawn as triangles (engine/render/RectCopy.h):
// the copy must fill the very pixels the triangles fill, on and over the target's edges. The
// triangles are forced by a hair of difference in one corner's alpha.
TEST_F(RenderDeviceFrame, ACopiedPictureCoversThePixelsItsTrianglesWould) {
  Make(120, 80);
  auto white = Flat(255, 255, 255);
  struct Box {
    Vec2 p0, p1;
  };
  const Box boxes[] = {{{10.6f, 5.2f}, {50.4f, 30.9f}}, {{-7.3f, 40.5f}, {33.3f, 95.f}}, {{90.5f, -3.7f}, {130.2f, 20.5f}},
                       {{60.f, 50.f}, {61.f, 51.f}}, {{20.49f, 60.51f}, {20.51f, 79.9f}}};
  auto coverage = [&](const Box& box, bool asTriangles) {
    engine::DrawList list;
    list.SetTexture(white.get());
    const Vec2 p[4] = {{box.p0.x, box.p1.y}, {box.p1.x, box.p1.y}, {box.p1.x, box.p0.y}, {box.p0.x, box.p0.y}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    engine::Color c[4] = {engine::Color::White(), engine::Color::White(), engine::Color::White(), engine::Color::White()};
    if (asTriangles) c[2].a = 254.f / 255;
    list.Quad(p, uv, c);
    SDL_Surface* s = Draw(list);
    std::string mask;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) mask += PixelAt(s, x, y).r > 100 ? '#' : '.';
    return mask;
  };
  for (const Box& box : boxes) {
    const std::string copied = coverage(box, false), drawn = coverage(box, true);
    EXPECT_EQ(copied, drawn) << box.p0.x << "," << box.p0.y << " to " << box.p1.x << "," << box.p1.y;
  }
}

// A copy of an opaque picture at full alpha replaces what is under it without blending; a
// picture with one transparent pixel, or an opaque one faded, still blends.
TEST_F(RenderDeviceFrame, OnlyOpaquePicturesAtFullAlphaAreCopiedWithoutBlending) {
  Make(100, 50);
  auto red = Flat(255, 0, 0);
  auto blue = Flat(0, 0, 255, 255, 10, 10);
  auto holed = Flat(0, 0, 255, 255, 10, 10);
  SDL_Surface* pixels = holed->surface();
  static_cast<Uint32*>(pixels->pixels)[5 * (pixels->pitch / 4) + 5] = SDL_MapRGBA(pixels->format, 0, 0, 255, 0);
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  auto quad = [&](engine::DrawList& list, const engine::Texture* t, Vec2 p0, Vec2 p1, float alpha) {
    list.SetTexture(t);
    const Vec2 p[4] = {{p0.x, p1.y}, {p1.x, p1.y}, {p1.x, p0.y}, {p0.x, p0.y}};
    const engine::Color c{1, 1, 1, alpha};
    const engine::Color cs[4] = {c, c, c, c};
    list.Quad(p, uv, cs);
  };
  engine::DrawList list;
  quad(list, red.get(), {0, 0}, {100, 50}, 1);
  quad(list, blue.get(), {0, 0}, {30, 30}, 1);      // opaque: blue
  quad(list, blue.get(), {35, 0}, {65, 30}, 0.5f);  // faded: half red, half blue
  quad(list, holed.get(), {70, 0}, {100, 30}, 1);   // the hole (pixel 5, 5 of 10, 3x) shows red
  SDL_Surface* s = Draw(list);
  ASSERT_TRUE(s);
  EXPECT_EQ(PixelAt(s, 15, 15).b, 255);
  EXPECT_EQ(PixelAt(s, 15, 15).r, 0);
  EXPECT_NEAR(PixelAt(s, 50, 15).r, 128, 2);
  EXPECT_NEAR(PixelAt(s, 50, 15).b, 128, 2);
  EXPECT_GT(PixelAt(s, 86, 16).r, 100) << "the transparent pixel let the red through";
  EXPECT_EQ(PixelAt(s, 75, 5).b, 255);
}

// A batch whose every corner is transparent (a layer waiting to fade in) is left out; one with
// any corner showing is drawn, the transparent pictures in it leaving the frame as it was.
TEST_F(RenderDeviceFrame, TransparentPicturesLeaveTheFrameAsItWas) {
  Make(100, 50);
  auto red = Flat(255, 0, 0), green = Flat(0, 255, 0);
  const Vec2 p[4] = {{0, 50}, {50, 50}, {50, 0}, {0, 0}};
  const Vec2 q[4] = {{50, 50}, {100, 50}, {100, 0}, {50, 0}};
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const engine::Color gone[4] = {{1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}};
  const engine::Color seen[4] = {engine::Color::White(), engine::Color::White(), engine::Color::White(), engine::Color::White()};
  engine::DrawList list;
  list.SetTexture(green.get());
  list.Quad(p, uv, seen);
  list.SetTexture(red.get());
  list.Quad(p, uv, gone);  // a batch of its own, all transparent
  list.Quad(q, uv, gone);
  list.SetTexture(green.get());
  list.Quad(q, uv, gone);  // transparent first, then a picture that shows, in one batch
  list.Quad(q, uv, seen);
  device->ResetStats();
  SDL_Surface* s = Draw(list);
  ASSERT_TRUE(s);
  EXPECT_EQ(PixelAt(s, 25, 25).g, 255);
  EXPECT_EQ(PixelAt(s, 25, 25).r, 0);
  EXPECT_EQ(PixelAt(s, 75, 25).g, 255);
  EXPECT_EQ(device->stats().drawCalls, 2);
}

// A texture whose pixels a test replaces, as an SVG's re-raster does.
class Repaintable : public engine::Texture {
 public:
  void Repaint(Uint8 alpha, int size) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, alpha));
    SetReferenceSize(size, size);
    SetPixels(s, 1);
  }
};

// One batch of one texture: copies set only what differs from the copy before (blending,
// colour, alpha) and leave the texture at rest for whatever draws it next. Each frame of one
// device must show what a fresh device shows drawing every picture in a batch of its own:
// between the copies and triangles of a batch, after the texture's pixels lost their opacity,
// after it was made again at another size, and into a render target.
TEST_F(RenderDeviceFrame, CopiesLeaveNoModulationBehindForWhatDrawsNext) {
  Make(120, 40);
  auto picture = std::make_shared<Repaintable>();
  picture->Repaint(255, 8);
  auto target = engine::RenderTexture::Make(120, 40, 0);
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  struct Picture {
    Vec2 p0, p1;
    engine::Color color;
    bool turned;  // drawn as triangles
  };
  const Picture pictures[] = {{{0, 0}, {20, 20}, engine::Color::White(), false},
                              {{20, 0}, {40, 20}, {1, 0.5f, 0.5f, 0.5f}, false},
                              {{42, 2}, {58, 18}, {1, 1, 1, 0.5f}, true},
                              {{60, 0}, {80, 20}, engine::Color::White(), false},
                              {{82, 2}, {98, 18}, {1, 1, 1, 0.5f}, true},
                              {{100, 0}, {120, 20}, {0.5f, 1, 1, 1}, false}};
  auto add = [&](engine::DrawList& list, const engine::Texture* t, const Picture& q) {
    list.SetTexture(t);
    const float lean = q.turned ? 3.f : 0.f;
    const Vec2 p[4] = {{q.p0.x, q.p1.y}, {q.p1.x, q.p1.y - lean}, {q.p1.x, q.p0.y}, {q.p0.x, q.p0.y + lean}};
    list.Quad(p, uv, q.color);
  };
  // Draws the pictures (into the render target first, when `intoTarget`, and that onto the
  // screen), in one batch or a batch each.
  auto frame = [&](engine::RenderDevice& d, bool oneBatch, bool intoTarget) {
    d.SetTarget(intoTarget ? target.get() : nullptr);
    d.Clear({0.2f, 0.6f, 0.2f, 1});
    engine::DrawList list;
    for (const Picture& q : pictures) {
      add(list, picture.get(), q);
      if (oneBatch) continue;
      d.Submit(list);
      list.Clear();
    }
    d.Submit(list);
    if (intoTarget) {
      d.SetTarget(nullptr);
      d.Clear({0, 0, 0, 1});
      list.Clear();
      list.SetTexture(target.get());
      const Vec2 p[4] = {{0, 40}, {120, 40}, {120, 0}, {0, 0}};
      list.Quad(p, uv, engine::Color::White());
      d.Submit(list);
    }
    SDL_Surface* out = d.ReadPixels();
    d.EndFrame(engine::Showing::Frames);
    return out;
  };
  auto atRest = [&] {
    SDL_Texture* t = device->Bind(picture.get());
    SDL_BlendMode blend{};
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureBlendMode(t, &blend);
    SDL_GetTextureColorMod(t, &r, &g, &b);
    SDL_GetTextureAlphaMod(t, &a);
    return blend == SDL_BLENDMODE_BLEND && r == 255 && g == 255 && b == 255 && a == 255;
  };
  struct Step {
    const char* what;
    Uint8 alpha;
    int size;
    bool intoTarget;
  };
  const Step steps[] = {{"opaque", 255, 8, false},
                        {"its pixels half transparent", 128, 8, false},
                        {"made again at another size", 128, 16, false},
                        {"opaque again, at another size", 255, 4, false},
                        {"into a render target", 255, 4, true}};
  for (const Step& step : steps) {
    picture->Repaint(step.alpha, step.size);
    std::string error;
    auto fresh = engine::RenderDevice::CreateHeadless(120, 40, error);
    ASSERT_TRUE(fresh) << error;
    SDL_Surface* want = frame(*fresh, false, step.intoTarget);
    SDL_Surface* got = frame(*device, true, step.intoTarget);
    ASSERT_TRUE(want && got) << step.what;
    EXPECT_EQ(std::memcmp(want->pixels, got->pixels, static_cast<std::size_t>(want->pitch * want->h)), 0) << step.what;
    EXPECT_TRUE(atRest()) << step.what;
    SDL_FreeSurface(want);
    SDL_FreeSurface(got);
  }
}

// What a batch of copies tells SDL: a change of blending, colour or alpha only where a copy
// differs from the one before, and the texture put back at rest once at the end.
TEST_F(RenderDeviceFrame, ABatchOfCopiesSaysOnlyWhatChanged) {
  Make(100, 20);
  auto blue = Flat(0, 0, 255, 255, 10, 10);
  engine::DrawList list;
  list.SetTexture(blue.get());
  const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  const engine::Color tints[] = {engine::Color::White(), engine::Color::White(), engine::Color::White(),
                                 {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 0.5f}};
  for (int i = 0; i < 6; ++i) {
    const float x = 10.f * static_cast<float>(i);
    const Vec2 p[4] = {{x, 10}, {x + 10, 10}, {x + 10, 0}, {x, 0}};
    list.Quad(p, uv, tints[i]);
  }
  std::vector<engine::DeviceCall> calls;
  device->Record(&calls);
  device->Submit(list);
  device->Record(nullptr);
  using Kind = engine::DeviceCall::Kind;
  std::string seen;
  for (const engine::DeviceCall& c : calls) {
    if (c.kind == Kind::Rect) seen += 'R';
    if (c.kind != Kind::Modulate) continue;
    seen += '[';
    if (c.changes & engine::DeviceCall::kColor) seen += 'c';
    if (c.changes & engine::DeviceCall::kAlpha) seen += 'a';
    if (c.changes & engine::DeviceCall::kBlend) seen += c.blend ? 'B' : 'b';
    seen += ']';
  }
  // Unblended and white: three copies; tinted red: two more; half faded: blended again; rest.
  EXPECT_EQ(seen, "[b]RRR[c]RR[aB]R[ca]");
}

}  // namespace

#include "engine/render/Letterbox.h"

namespace {

TEST(Letterbox, AScreenNarrowerThan4To3KeepsA4To3ViewInTheMiddle) {
  struct Case {
    Vec2 screen, origin, size;
    bool whole;
  };
  const Case cases[] = {
      {{1024, 768}, {0, 0}, {1024, 768}, true},    // 4:3 itself
      {{2560, 1080}, {0, 0}, {2560, 1080}, true},  // wider: the whole screen
      {{1280, 1024}, {0, 32}, {1280, 960}, false}, // 5:4
      {{800, 800}, {0, 100}, {800, 600}, false},   // square
  };
  for (const Case& c : cases) {
    const engine::ScreenView v = engine::LetterboxView(c.screen);
    EXPECT_EQ(v.whole, c.whole) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(v.origin.y, c.origin.y);
    EXPECT_EQ(v.size.x, c.size.x);
    EXPECT_EQ(v.size.y, c.size.y);
  }
}

// The view is what the frame is drawn in; the bars stay black, and a screenshot shows them.
TEST_F(RenderDeviceFrame, ALetterboxedScreenDrawsInItsViewWithBlackBars) {
  Make(80, 80);
  device->SetScreenView(engine::LetterboxView({80, 80}));
  EXPECT_EQ(device->outputSize().y, 60);
  auto red = Flat(255, 0, 0);
  engine::DrawList list;
  Rect(list, red.get(), {0, 0}, {80, 60});  // the whole view
  device->Clear({0, 0, 1, 1});
  device->Submit(list);
  SDL_Surface* s = device->ReadPixels();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->h, 80);
  for (int y : {2, 77}) EXPECT_EQ(PixelAt(s, 40, y).r + PixelAt(s, 40, y).g + PixelAt(s, 40, y).b, 0) << y;
  for (int y : {11, 40, 68}) EXPECT_EQ(PixelAt(s, 40, y).r, 255) << y;
  SDL_FreeSurface(s);
  // The view holds after drawing into a texture and back.
  device->SetTarget(nullptr);
  EXPECT_EQ(device->outputSize().y, 60);
}

}  // namespace
