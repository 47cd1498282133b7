// SVG documents: their user-unit size, read from the root tag's attributes, and their rasters:
// when the first one is made, at what size, and how it follows a size that moves.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/RasterCache.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/registry/FieldCodec.h"
#include "engine/registry/LoadContext.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/HeadlessRun.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

struct SizeCase {
  const char* what;
  const char* text;
  bool found;
  float width, height;
};

class SvgUserSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgUserSize, ReadsTheRootTag) {
  const SizeCase& c = GetParam();
  float w = 0, h = 0;
  EXPECT_EQ(engine::SvgUserSize(c.text, w, h), c.found) << c.what;
  if (c.found) {
    EXPECT_FLOAT_EQ(w, c.width) << c.what;
    EXPECT_FLOAT_EQ(h, c.height) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, SvgUserSize,
    ::testing::Values(
        SizeCase{"width and height", R"(<svg width="250" height="150">)", true, 250, 150},
        SizeCase{"px and single quotes", "<?xml?>\n<svg\n  width='12.5px'\theight = \"8px\" >", true, 12.5f, 8},
        SizeCase{"viewBox with commas", R"(<svg viewBox="0,0, 300 200">)", true, 300, 200},
        SizeCase{"percent falls back to the viewBox", R"(<svg width="100%" height="100%" viewBox="0 0 40 30">)", true, 40, 30},
        SizeCase{"a stroke-width is not the width", R"(<svg stroke-width="3" height="5" viewBox="0 0 7 9">)", true, 7, 9},
        SizeCase{"attributes of later tags do not count", R"(<svg><rect width="5" height="5"/></svg>)", false, 0, 0},
        SizeCase{"a zero size", R"(<svg width="0" height="10">)", false, 0, 0},
        SizeCase{"a short viewBox", R"(<svg viewBox="0 0 10">)", false, 0, 0},
        SizeCase{"an unclosed quote", R"(<svg width="10 height="10">)", false, 0, 0},
        SizeCase{"no svg at all", "hello", false, 0, 0}));

// The rasteriser rounds its picture up (100 units at 1.08 come out 109 pixels wide, the last
// column barely touched): a picture that repeats would show that column as a seam.
TEST(SvgRasterEdges, APictureThatFillsItsBoxIsOpaqueToItsLastPixel) {
  test::TempFolder content("svg_edges");
  content.Write("art/fill.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                                R"(<rect width="100" height="100" fill="#ffd166"/></svg>)");
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  const float before = engine::SvgTexture::DefaultScale();
  engine::SvgTexture::SetDefaultScale(1.08f);
  auto tex = w->assets().Load<engine::Texture>("art/fill.svg");
  engine::SvgTexture::SetDefaultScale(before);
  ASSERT_TRUE(tex && tex->surface());
  const SDL_Surface* s = tex->surface();
  EXPECT_EQ(s->w, 108);
  EXPECT_EQ(s->h, 108);
  auto alpha = [&](int x, int y) { return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x] >> 24; };
  for (int i = 0; i < s->w; ++i) {
    EXPECT_EQ(alpha(s->w - 1, i), 255u) << "last column, row " << i;
    EXPECT_EQ(alpha(i, s->h - 1), 255u) << "last row, column " << i;
  }
}

// The density every new SVG starts from, for one test.
class DefaultScale {
 public:
  explicit DefaultScale(float scale) : before_(engine::SvgTexture::DefaultScale()) { engine::SvgTexture::SetDefaultScale(scale); }
  ~DefaultScale() { engine::SvgTexture::SetDefaultScale(before_); }

 private:
  float before_;
};

const char* const kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
                            R"(<circle cx="50" cy="50" r="40" fill="#3a86ff"/></svg>)";

struct FirstDraw {
  const char* what;
  std::vector<float> requests;  // one frame's, in order
};

void PrintTo(const FirstDraw& d, std::ostream* os) { *os << d.what; }

class SvgFirstRaster : public ::testing::TestWithParam<std::tuple<FirstDraw, engine::Showing>> {};

// A picture first drawn (its raster begun by the draw's request) ends at the very size of one
// rasterised at load and then re-rasterised by the same frame's requests: the same pixels,
// in a run of frames and in a kept picture alike.
TEST_P(SvgFirstRaster, ADrawnPictureEndsAtTheSizeOfOneMadeAtLoad) {
  const auto& [draw, showing] = GetParam();
  test::TempFolder content("svg_first_raster");
  content.Write("art/loaded.svg", kSquare);
  content.Write("art/drawn.svg", kSquare);
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  const DefaultScale scale(1);
  auto loaded = w->assets().Load<engine::Texture>("art/loaded.svg");
  auto drawn = w->assets().Load<engine::Texture>("art/drawn.svg");
  ASSERT_TRUE(loaded && drawn);
  loaded->Begin();
  for (float r : draw.requests) {
    loaded->RequestScale(r);
    drawn->RequestScale(r);
  }
  loaded->ApplyRequests(showing);
  drawn->ApplyRequests(showing);
  ASSERT_TRUE(loaded->surface() && drawn->surface());
  EXPECT_EQ(drawn->surface()->w, loaded->surface()->w) << draw.what;
  EXPECT_EQ(drawn->surface()->h, loaded->surface()->h) << draw.what;
  EXPECT_EQ(drawn->rasterScale(), loaded->rasterScale()) << draw.what;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SvgFirstRaster,
    ::testing::Combine(::testing::Values(FirstDraw{"near the default", {1.1f}}, FirstDraw{"far below", {0.3f}},
                                         FirstDraw{"far above", {2.5f}}, FirstDraw{"small, then near the default", {0.3f, 1.1f}},
                                         FirstDraw{"near the default, then small", {1.0f, 0.3f}},
                                         FirstDraw{"small, then far above", {0.3f, 2.5f}},
                                         FirstDraw{"past the largest raster", {90.f}}),
                       ::testing::Values(engine::Showing::Frames, engine::Showing::Picture)));

// A picture nothing drew yet is made at the default when its pixels are wanted.
TEST(SvgFirstRaster, PixelsWantedBeforeAnyDrawAreMadeAtTheDefault) {
  test::TempFolder content("svg_first_use");
  content.Write("art/a.svg", kSquare);
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  const DefaultScale scale(0.5f);
  auto t = w->assets().Load<engine::Texture>("art/a.svg");
  ASSERT_TRUE(t && t->surface());
  EXPECT_EQ(t->surface()->w, 50);
}

// A glow of art whose first raster is still on its way (begun by the draw that shows the glow)
// is the picture's shape, not the white square of a picture with no pixels yet.
TEST(SvgFirstRaster, TheSilhouetteOfArtOnItsWayHasItsShape) {
  test::TempFolder content("svg_silhouette");
  content.Write("art/a.svg", kSquare);
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  const DefaultScale scale(1);
  auto t = w->assets().Load<engine::Texture>("art/a.svg");
  ASSERT_TRUE(t);
  t->RequestScale(1.f);
  const SDL_Surface* glow = t->Silhouette()->surface();
  ASSERT_TRUE(glow);
  EXPECT_EQ(glow->w, 100);
}

// Scene and prefab fields queue their art at load; what the first frame draws is made for that
// draw, the rest is begun once the frame is over; a data file's pictures wait for their first use.
TEST(SvgFirstRaster, ASceneArtWaitsForItsFirstFrameADataFilesForItsFirstUse) {
  test::TempFolder content("svg_begun");
  content.Write("art/shown.svg", kSquare);
  content.Write("art/hidden.svg", kSquare);
  content.Write("art/listed.svg", kSquare);
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  const DefaultScale scale(1);
  std::shared_ptr<engine::Sprite> shown, hidden, listed;
  engine::LoadContext scene(*w, w->types(), w->assets(), "scenes/test.json");
  engine::ReadValue(shown, engine::Json("art/shown.svg"), scene);
  engine::ReadValue(hidden, engine::Json("art/hidden.svg"), scene);
  engine::LoadContext data(*w, w->types(), w->assets(), "data/test.json");
  data.showsAssets = false;
  engine::ReadValue(listed, engine::Json("art/listed.svg"), data);
  ASSERT_TRUE(shown && hidden && listed);
  auto svg = [](const std::shared_ptr<engine::Sprite>& s) { return static_cast<engine::SvgTexture*>(s->texture.get()); };
  engine::SvgTexture::WaitForRasters();
  EXPECT_FALSE(svg(shown)->begun() || svg(hidden)->begun() || svg(listed)->begun()) << "nothing is begun at load";

  // The first frame draws one picture, far above the default: it is made for that draw.
  shown->texture->RequestScale(2.5f);
  EXPECT_TRUE(svg(shown)->begun());
  w->Step(0.02f);
  shown->texture->ApplyRequests(engine::Showing::Frames);
  EXPECT_FALSE(svg(hidden)->begun()) << "begun before the first frame was over";
  w->Step(0.02f);
  EXPECT_TRUE(svg(hidden)->begun());
  EXPECT_FALSE(svg(listed)->begun());
  ASSERT_TRUE(shown->texture->surface() && hidden->texture->surface());
  EXPECT_EQ(shown->texture->surface()->w, 259);  // 2.5 in eighths of an octave
  EXPECT_EQ(hidden->texture->surface()->w, 100);
  EXPECT_EQ(svg(shown)->rasterizeCount(), 1) << "the queue made a drawn picture again";
  ASSERT_TRUE(listed->texture->surface());  // its first use makes it
}

struct ShownSizes {
  const char* what;
  std::vector<float> frames;  // the size the picture is drawn at, one a frame; the first draws it first
  int rasters;                // made in all, the first included
  int width;                  // of the last raster
};

void PrintTo(const ShownSizes& c, std::ostream* os) { *os << c.what; }

class SvgShownSize : public ::testing::TestWithParam<ShownSizes> {};

// A raster grows at once with the size shown, and shrinks only for a size that holds: what is on
// its way (a pop-in, a dip) or too small to see keeps its raster instead of one at every size.
TEST_P(SvgShownSize, RastersFollowASizeThatHolds) {
  const ShownSizes& c = GetParam();
  test::TempFolder content("svg_shown_size");
  content.Write("art/a.svg", kSquare);
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  const DefaultScale scale(1);
  auto t = std::dynamic_pointer_cast<engine::SvgTexture>(w->assets().Load<engine::Texture>("art/a.svg"));
  ASSERT_TRUE(t);
  for (float size : c.frames) {
    t->RequestScale(size);
    t->ApplyRequests(engine::Showing::Frames);
  }
  EXPECT_EQ(t->rasterizeCount(), c.rasters) << c.what;
  EXPECT_EQ(t->surface()->w, c.width) << c.what;
}

std::vector<float> Repeated(float size, int frames, std::vector<float> then = {}) {
  std::vector<float> out(static_cast<std::size_t>(frames), size);
  out.insert(out.end(), then.begin(), then.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, SvgShownSize,
    ::testing::Values(
        ShownSizes{"pops in from nothing", Repeated(0, 20, {0.01f, 0.05f, 0.15f, 0.35f, 0.6f, 0.85f, 1.05f, 1, 1}), 1, 100},
        ShownSizes{"dips for a frame and grows back", {1, 1, 0.2f, 0.3f, 0.45f, 0.6f, 0.8f, 1, 1}, 1, 100},
        ShownSizes{"shrinks to nothing and pops back", Repeated(1, 3, Repeated(0, 100, {0.4f, 1, 1})), 1, 100},
        ShownSizes{"pulses", {1, 0.9f, 1.1f, 0.8f, 1.15f, 0.9f, 1}, 1, 100},
        ShownSizes{"shrinks and stays", {1, 1, 0.3f, 0.3f, 0.3f}, 2, 30},
        ShownSizes{"grows back after shrinking, and keeps that size",
                   {1, 1, 0.3f, 0.3f, 0.3f, 1, 1, 0.3f, 0.3f, 0.3f, 1, 0.3f, 0.3f, 0.3f}, 3, 100},
        ShownSizes{"grows back part of the way, and shrinks no further than that",
                   {2.5f, 2.5f, 0.3f, 0.3f, 0.3f, 1, 1, 0.3f, 0.3f, 0.3f}, 3, 100},
        ShownSizes{"grows", {1, 1, 2.5f}, 2, 259},
        ShownSizes{"first drawn far above the default", {2.5f, 2.5f}, 1, 259}));

// Copies of one picture drawn at their own parts of a full size (a trail's stars) ask for the
// full size as well as the size drawn: a run of frames keeps the raster for the full size
// whatever the largest copy of a frame is; a kept picture is made for what it shows.
TEST(SvgShownSize, CopiesDrawnSmallerThanTheirFullSizeKeepItsRasterInFrames) {
  test::TempFolder content("svg_held_size");
  content.Write("art/a.svg", kSquare);
  content.Write("art/b.svg", kSquare);
  test::TestWorld w(1, content.root);
  engine::RegisterEngineTypes(*w);
  const DefaultScale scale(1);
  auto kept = std::dynamic_pointer_cast<engine::SvgTexture>(w->assets().Load<engine::Texture>("art/a.svg"));
  auto grown = std::dynamic_pointer_cast<engine::SvgTexture>(w->assets().Load<engine::Texture>("art/b.svg"));
  ASSERT_TRUE(kept && grown);
  // The largest copy of each frame, all parts of a full size of 0.6 (or 2.5).
  for (float largest : {0.6f, 0.25f, 0.25f, 0.25f, 0.5f, 0.3f, 0.3f, 0.3f, 0.6f}) {
    kept->RequestScale(largest, 0.6f);
    kept->ApplyRequests(engine::Showing::Frames);
    grown->RequestScale(largest, 2.5f);
    grown->ApplyRequests(engine::Showing::Frames);
  }
  EXPECT_EQ(kept->rasterizeCount(), 1);
  EXPECT_EQ(kept->surface()->w, 100);
  EXPECT_EQ(grown->rasterizeCount(), 1) << "first drawn: made for the full size at once";
  EXPECT_EQ(grown->surface()->w, 259);

  kept->RequestScale(0.3f, 0.6f);
  kept->ApplyRequests(engine::Showing::Picture);
  EXPECT_EQ(kept->surface()->w, 30) << "a kept picture follows the size drawn";
}

// The kept picture of a frame (a screenshot) has the very pixels of one taken of a fresh run at
// its sizes, whatever the frames drawn before it showed: art drawn larger a frame ago, or art
// still on its way up, settles for the picture.
TEST(SvgShownSize, AKeptPictureRightAfterASizeChangeHasThePixelsOfTheNewSize) {
  test::TempFolder content("svg_kept_picture");
  content.Write("art/a.svg", kSquare);
  const DefaultScale scale(0.8f);
  // The picture of a dot shown at `scales` (one drawn frame each), then at `last` in a kept one.
  auto picture = [&](const std::vector<float>& scales, float last) {
    test::TestWorld w(1, content.root);
    engine::RegisterEngineTypes(*w);
    w->input().SetScreenSize({160, 160});
    std::string error;
    auto device = engine::RenderDevice::CreateHeadless(160, 160, error);
    engine::FrameRenderer frame(*device);
    engine::GameObject* cam = w.Make("Main Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    engine::GameObject* dot = w.Make("Dot");
    dot->AddComponent<engine::SpriteRenderer>()->sprite = w->assets().Load<engine::Sprite>("art/a.svg");
    frame.Attach(*w);
    for (float s : scales) {
      dot->transform().SetLocalScale({s, s, 1});
      w.Step();
    }
    dot->transform().SetLocalScale({last, last, 1});
    engine::HeadlessRun run;
    run.frames = 1;
    run.keepLastPicture = true;
    engine::RunHeadless(*w, frame, run);
    SDL_Surface* s = device->ReadPixels();
    std::vector<Uint8> pixels(static_cast<Uint8*>(s->pixels), static_cast<Uint8*>(s->pixels) + s->pitch * s->h);
    SDL_FreeSurface(s);
    return pixels;
  };
  // 16 pixels a world unit: the dot is 16 pixels across at scale 1, rasterised at 0.16.
  struct Case {
    const char* what;
    std::vector<float> before;
    float last;
  };
  for (const Case& c : {Case{"shrunk a frame ago", {5, 5, 5}, 1.5f}, Case{"growing from nothing", {0, 0.5f, 2}, 4},
                        Case{"back from a dip", {5, 5, 1}, 5}, Case{"all but hidden", {5, 5, 5}, 0.1f}})
    EXPECT_EQ(picture(c.before, c.last), picture({}, c.last)) << c.what;
}

}  // namespace
