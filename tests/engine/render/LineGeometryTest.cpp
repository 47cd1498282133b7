// Line triangles: widths along the line, end caps and corners.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineGeometry.h"
#include "support/SameDrawList.h"

namespace {

using engine::LinePoint;
using engine::LineStyle;

// Lines are built into a DrawList with no device, then judged by their vertices and triangle
// counts. Around boils the vertices down to an extent, which the width, cap and corner tests
// compare with sizes worked out by hand. The last test compares whole lists instead: a KeptLine is
// filled, one input is changed, and drawing with it must match building without it.
struct Extent {
  // Starts inside out, so the first vertex replaces both ends of a range. If no vertex falls in
  // the asked band, minY stays above maxY and a height taken from it comes out hugely negative.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
};

// The extent of the vertices whose x lies in [x0, x1].
Extent Around(const engine::DrawList& list, float x0, float x1) {
  Extent e;
  for (const SDL_Vertex& v : list.vertices()) {
    // The x range takes in every vertex, before the band is applied; only the y range is limited
    // to the band. The cap test relies on this to find how far the line reaches.
    e.minX = std::min(e.minX, v.position.x);
    e.maxX = std::max(e.maxX, v.position.x);
    if (v.position.x < x0 || v.position.x > x1) continue;
    e.minY = std::min(e.minY, v.position.y);
    e.maxY = std::max(e.maxY, v.position.y);
  }
  return e;
}

TEST(LineGeometry, WidthRunsFromStartToEnd) {
  engine::DrawList list;
  engine::BuildLine(list, {{{0, 0}, 2, {}}, {{10, 0}, 0.5f, {}}}, LineStyle{});
  // Narrow bands around x = 0 and x = 10 rather than exact values, so a rounding error in a
  // vertex's x does not drop it.
  const Extent start = Around(list, -0.01f, 0.01f), end = Around(list, 9.99f, 10.01f);
  EXPECT_FLOAT_EQ(start.maxY - start.minY, 2);
  EXPECT_FLOAT_EQ(end.maxY - end.minY, 0.5f);
  EXPECT_EQ(list.triangleCount(), 2u);
}

struct CapCase {
  int capVertices;
  std::size_t triangles;
  float reachBeyondEnds;
};

class LineCaps : public ::testing::TestWithParam<CapCase> {};

TEST_P(LineCaps, RoundCapsReachHalfTheWidthPastTheEnds) {
  const CapCase& c = GetParam();
  engine::DrawList list;
  LineStyle style;
  style.capVertices = c.capVertices;
  engine::BuildLine(list, {{{0, 0}, 1, {}}, {{4, 0}, 1, {}}}, style);
  EXPECT_EQ(list.triangleCount(), c.triangles);
  const Extent e = Around(list, -10, 10);
  // The line runs from x = 0 to x = 4, so -minX and maxX - 4 are what sticks out at each end.
  EXPECT_NEAR(-e.minX, c.reachBeyondEnds, 1e-4);
  EXPECT_NEAR(e.maxX - 4, c.reachBeyondEnds, 1e-4);
}

// Two triangles make the body and each end adds capVertices more: 2 + 2 * 2 = 6, 2 + 2 * 4 = 10.
// The reach stays at half of width 1 however many there are, and is 0 for flat ends.
INSTANTIATE_TEST_SUITE_P(Caps, LineCaps,
                         ::testing::Values(CapCase{0, 2, 0}, CapCase{2, 2 + 2 * 2, 0.5f}, CapCase{4, 2 + 2 * 4, 0.5f}));

TEST(LineGeometry, CornersFillTheOuterSide) {
  // A right-angle turn: the outer corner is mitred without corner vertices, rounded with them.
  const std::vector<LinePoint> pts = {{{0, 0}, 1, {}}, {{4, 0}, 1, {}}, {{4, 4}, 1, {}}};
  engine::DrawList mitred, rounded;
  engine::BuildLine(mitred, pts, LineStyle{});
  LineStyle round;
  round.cornerVertices = 4;
  engine::BuildLine(rounded, pts, round);
  // Two segments take 4 triangles. The mitre adds 2, the rounded corner one for each of its 4
  // corner vertices.
  EXPECT_EQ(mitred.triangleCount(), 4u + 2u);
  EXPECT_EQ(rounded.triangleCount(), 4u + 4u);
  // The mitre's tip sits at the outer corner (4.5, -0.5).
  const Extent m = Around(mitred, 4.4f, 4.6f);
  // The first segment's outer edge is y = -0.5 and the second's is x = 4.5. The band also holds
  // other vertices of that second edge, so the lowest y is the one that tells the tip.
  EXPECT_NEAR(m.minY, -0.5f, 1e-4);
}

TEST(LineGeometry, TileModeCutsTheTextureIntoWholeRepeats) {
  engine::DrawList list;
  LineStyle style;
  style.textureMode = engine::LineTextureMode::Tile;
  engine::BuildLine(list, {{{0, 0}, 1, {}}, {{3, 0}, 1, {}}}, style);
  for (const SDL_Vertex& v : list.vertices()) {
    EXPECT_GE(v.tex_coord.x, -1e-4f);
    EXPECT_LE(v.tex_coord.x, 1 + 1e-4f);
  }
  EXPECT_GE(list.triangleCount(), 6u);  // three repeats of two triangles at least
}

// A line drawn from a kept copy gives exactly the triangles building it would, whatever changed
// since, and wherever in the list it falls (after triangles of its own texture or another's).
TEST(LineGeometry, AKeptLineIsTheLineBuiltFromWhatItIsNow) {
  SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
  const auto texture = engine::Texture::FromSurface(pixels, "lines");
  // What a line is drawn from, gathered so that a case can change one part and leave the rest.
  // Each case starts from these defaults, so changes do not add up.
  struct Inputs {
    std::vector<LinePoint> points{{{0, 0}, 0.5f, {1, 0, 0, 1}}, {{2, 1}, 0.5f, {0, 1, 0, 1}}, {{4, 0}, 0.3f, {}}};
    LineStyle style;
    engine::DrawMapping mapping{50, 0, 100, 0, -50, 200};
    engine::Color tint;
  };
  struct Case {
    std::string what;
    std::function<void(Inputs&)> change;
  };
  const Case cases[] = {
      {"nothing", [](Inputs&) {}},
      {"a point moved", [](Inputs& in) { in.points[1].position.y = 1.5f; }},
      {"a point added", [](Inputs& in) { in.points.push_back({{5, 2}, 0.3f, {}}); }},
      {"a width", [](Inputs& in) { in.points[0].width = 0.6f; }},
      {"a colour", [](Inputs& in) { in.points[2].color.a = 0.5f; }},
      {"rounded corners", [](Inputs& in) { in.style.cornerVertices = 3; }},
      {"the texture tiled", [](Inputs& in) { in.style.textureMode = engine::LineTextureMode::Tile; }},
      {"the texture shifted", [](Inputs& in) { in.style.uvOffset = {0.25f, 0}; }},
      {"the camera moved", [](Inputs& in) { in.mapping.c = 90; }},
      {"the light dimmed", [](Inputs& in) { in.tint = {0.5f, 0.5f, 0.5f, 1}; }},
  };
  const engine::Texture* const befores[] = {nullptr, texture.get()};
  for (const engine::Texture* before : befores) {
    for (const Case& c : cases) {
      // With no kept line this builds from scratch and serves as the reference; otherwise the kept
      // copy may be used.
      auto draw = [&](const Inputs& in, engine::KeptLine* kept) {
        engine::DrawList list;
        list.mapping = in.mapping;
        list.tint = in.tint;
        list.SetTexture(before);
        const engine::Color white = engine::Color::White();
        // These three vertices come first, so the line's own indices cannot start at 0. A kept
        // copy put back without shifting its indices would point into this triangle.
        list.Triangle(list.Vertex({0, 0}, {0, 0}, white), list.Vertex({1, 0}, {1, 0}, white), list.Vertex({0, 1}, {0, 1}, white));
        list.SetTexture(texture.get());
        if (kept) engine::BuildLine(list, in.points, in.style, *kept);
        else engine::BuildLine(list, in.points, in.style);
        return list;
      };
      Inputs in;
      engine::KeptLine kept;
      // Fills the kept line from the unchanged inputs. Without this draw there would be nothing
      // out of date for the change to expose.
      draw(in, &kept);
      c.change(in);
      const std::string where = c.what + (before ? ", after its own texture" : ", after another");
      EXPECT_TRUE(test::SameDrawList(draw(in, &kept), draw(in, nullptr))) << where;
      // The first comparison covers the draw right after the change; this one covers what that
      // draw left in the kept line.
      EXPECT_TRUE(test::SameDrawList(draw(in, &kept), draw(in, nullptr))) << where << ", a frame later";
    }
  }
}

}  // namespace
