// SVG documents: their user-unit size, read from the root tag's attributes, and their rasters.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/EngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/SvgRasterizer.h"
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

}  // namespace
