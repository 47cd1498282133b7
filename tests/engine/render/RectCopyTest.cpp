// Which triangle pairs are copied as rectangles, and which texels and pixels a copy takes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/render/RectCopy.h"

namespace {

struct Corner {
  float x, y, u, v;
};

// Six corners of two triangles as a draw list would give them (target pixels, y down).
std::vector<SDL_Vertex> Vertices(const std::vector<Corner>& corners, std::vector<SDL_Color> colors = {}) {
  std::vector<SDL_Vertex> v;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const SDL_Color c = i < colors.size() ? colors[i] : SDL_Color{255, 255, 255, 255};
    v.push_back({{corners[i].x, corners[i].y}, c, {corners[i].u, corners[i].v}});
  }
  return v;
}

// A 100 × 50 picture at (10.6, 20.2) of a 200 × 100 texture, corners named as on screen.
const Corner TL{10.6f, 20.2f, 0, 0}, TR{110.6f, 20.2f, 1, 0}, BL{10.6f, 70.2f, 0, 1}, BR{110.6f, 70.2f, 1, 1};

TEST(RectCopy, FindsUprightPicturesOfOneColourOnly) {
  const SDL_Color white{255, 255, 255, 255}, tint{200, 100, 50, 128};
  auto turned = [](Corner c) {  // a hair of a turn: no longer upright
    return Corner{c.x + (c.y - 20.f) * 0.01f, c.y, c.u, c.v};
  };
  struct Case {
    std::string what;
    std::vector<Corner> corners;
    std::vector<SDL_Color> colors;
    bool found;
  };
  const Case cases[] = {
      // The engine's quad: corners bottom left, bottom right, top right, top left; diagonal BL–TR.
      {"the draw list's quad", {BL, BR, TR, BL, TR, TL}, {}, true},
      {"the other diagonal", {TL, TR, BR, TL, BR, BL}, {}, true},
      // The same quads listed the other way round (a1 below a0), and from the right side.
      {"going up first", {BL, TL, TR, BL, TR, BR}, {}, true},
      {"from the right", {BR, BL, TL, BR, TL, TR}, {}, true},
      {"from the top right, going down first", {TR, BR, BL, TR, BL, TL}, {}, true},
      {"one tint on every corner", {BL, BR, TR, BL, TR, TL}, {tint, tint, tint, tint, tint, tint}, true},
      {"a corner of another colour", {BL, BR, TR, BL, TR, TL}, {white, white, white, white, white, tint}, false},
      {"turned", {turned(BL), turned(BR), turned(TR), turned(BL), turned(TR), turned(TL)}, {}, false},
      {"mirrored", {{BL.x, BL.y, 1, 1}, {BR.x, BR.y, 0, 1}, {TR.x, TR.y, 0, 0}, {BL.x, BL.y, 1, 1}, {TR.x, TR.y, 0, 0}, {TL.x, TL.y, 1, 0}}, {}, false},
      {"a texture cut inside a texel", {{BL.x, BL.y, 0, 1}, {BR.x, BR.y, 0.4987f, 1}, {TR.x, TR.y, 0.4987f, 0}, {BL.x, BL.y, 0, 1}, {TR.x, TR.y, 0.4987f, 0}, {TL.x, TL.y, 0, 0}}, {}, false},
      {"texture corners that disagree", {BL, BR, TR, {BL.x, BL.y, 0, 0.5f}, TR, TL}, {}, false},
      {"two halves over one another", {TL, TR, BL, TL, TR, BR}, {}, false},
      {"one triangle twice", {BL, BR, TR, BL, BR, TR}, {}, false},
      {"one triangle twice, over its own diagonal", {BL, BR, TR, BL, TR, BR}, {}, false},
      {"a triangle and its neighbour's corner off the rectangle", {BL, BR, TR, BL, TR, {60, 10, 0.5f, 0}}, {}, false},
  };
  const int a[3] = {0, 1, 2}, b[3] = {3, 4, 5};
  // The same corners sharing the two of the diagonal by index, as a draw list's quads do (a
  // path of its own), wherever the case's corners allow it.
  const int sharedA[3] = {0, 1, 2}, sharedB[3] = {0, 2, 5};
  auto same = [](const SDL_Vertex& x, const SDL_Vertex& y) {
    return x.position.x == y.position.x && x.position.y == y.position.y && x.tex_coord.x == y.tex_coord.x &&
           x.tex_coord.y == y.tex_coord.y && x.color.r == y.color.r && x.color.a == y.color.a;
  };
  for (const Case& c : cases) {
    const std::vector<SDL_Vertex> v = Vertices(c.corners, c.colors);
    engine::RectCopy copy;
    ASSERT_EQ(engine::FindRectCopy(v.data(), a, b, 200, 100, {1000, 1000}, copy), c.found) << c.what;
    if (same(v[0], v[3]) && same(v[2], v[4])) {
      engine::RectCopy shared;
      ASSERT_EQ(engine::FindRectCopy(v.data(), sharedA, sharedB, 200, 100, {1000, 1000}, shared), c.found)
          << c.what << ", sharing corners";
      if (c.found) {
        EXPECT_EQ(std::memcmp(&copy, &shared, sizeof copy), 0) << c.what << ", sharing corners";
      }
    }
    if (!c.found) continue;
    // The pixels SDL's triangles fill: corners without their fractions.
    EXPECT_EQ(copy.target.x, 10) << c.what;
    EXPECT_EQ(copy.target.y, 20) << c.what;
    EXPECT_EQ(copy.target.w, 100) << c.what;
    EXPECT_EQ(copy.target.h, 50) << c.what;
    EXPECT_EQ(copy.source.w, 200) << c.what;
    EXPECT_EQ(copy.source.h, 100) << c.what;
    EXPECT_EQ(copy.color.a, v[0].color.a) << c.what;
  }
}

// A picture reaching past the target is copied in the part shown, from the texels under it at
// the whole picture's scale; one wholly off it draws nothing.
TEST(RectCopy, APictureOverTheEdgeTakesTheTexelsUnderThePartShown) {
  struct Case {
    float x0, y0, x1, y1;
    SDL_Rect source, target;
  };
  // 200 × 100 texels drawn at 2 × (400 × 200 pixels), on a 300 × 150 target.
  const Case cases[] = {
      {0, 0, 400, 200, {0, 0, 150, 75}, {0, 0, 300, 150}},           // right and bottom cut
      {-100, -50, 300, 150, {50, 25, 150, 75}, {0, 0, 300, 150}},    // left and top cut
      {-100, 20, 200, 120, {67, 0, 133, 100}, {0, 20, 200, 100}},    // 1.5 pixels a texel, a third off
      {310, 0, 710, 200, {0, 0, 0, 0}, {0, 0, 0, 0}},                 // wholly off: nothing
  };
  const int a[3] = {0, 1, 2}, b[3] = {0, 2, 3};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    const std::vector<SDL_Vertex> v = Vertices({{c.x0, c.y1, 0, 1}, {c.x1, c.y1, 1, 1}, {c.x1, c.y0, 1, 0}, {c.x0, c.y0, 0, 0}});
    engine::RectCopy copy;
    ASSERT_TRUE(engine::FindRectCopy(v.data(), a, b, 200, 100, {300, 150}, copy)) << i;
    EXPECT_EQ(copy.target.x, c.target.x) << i;
    EXPECT_EQ(copy.target.y, c.target.y) << i;
    EXPECT_EQ(copy.target.w, c.target.w) << i;
    EXPECT_EQ(copy.target.h, c.target.h) << i;
    if (c.target.w == 0) continue;
    EXPECT_EQ(copy.source.x, c.source.x) << i;
    EXPECT_EQ(copy.source.y, c.source.y) << i;
    EXPECT_EQ(copy.source.w, c.source.w) << i;
    EXPECT_EQ(copy.source.h, c.source.h) << i;
  }
}

}  // namespace
