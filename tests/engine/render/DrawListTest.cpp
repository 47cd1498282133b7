// DrawList: what it hands SDL_RenderGeometry is what SDL accepts.
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"

namespace {

using engine::Vec2;

// A scrolled, repeated texture is cut at its repeats; the cut points' coordinates come out of
// float arithmetic a hair past the texture (-1e-7) for many offsets, and SDL 2 refuses a whole
// draw call over one of them. Every offset of a scrolling mesh must give coordinates in 0..1.
TEST(DrawList, TextureCoordinatesOfARepeatedTextureStayInsideIt) {
  // The showcase's hexagon: its texture repeats twice across and scrolls.
  const Vec2 corner[6] = {{0, 1.1f}, {0.95f, 0.55f}, {0.95f, -0.55f}, {0, -1.1f}, {-0.95f, -0.55f}, {-0.95f, 0.55f}};
  const Vec2 uvOf[6] = {{0.5f, 1}, {1, 0.75f}, {1, 0.25f}, {0.5f, 0}, {0, 0.25f}, {0, 0.75f}};
  const engine::Color c[3] = {engine::Color::White(), engine::Color::White(), engine::Color::White()};
  int outside = 0;
  Vec2 offset{};
  for (int frame = 0; frame < 3000; ++frame) {
    offset += Vec2{0.25f, 0.1f} * (0.0161f + 0.0007f * static_cast<float>(frame % 5));
    engine::DrawList list;
    for (int t = 1; t + 1 < 6; ++t) {
      const int k[3] = {0, t, t + 1};
      Vec2 p[3], uv[3];
      for (int i = 0; i < 3; ++i) {
        p[i] = corner[k[i]] * 72;
        uv[i] = {uvOf[k[i]].x * 2 + offset.x, 1 - (uvOf[k[i]].y * 2 + offset.y)};  // as MeshRenderer does
      }
      list.WrappedTriangle(p, uv, c);
    }
    for (const SDL_Vertex& v : list.vertices())
      outside += v.tex_coord.x < 0 || v.tex_coord.x > 1 || v.tex_coord.y < 0 || v.tex_coord.y > 1;
  }
  EXPECT_EQ(outside, 0);
}

}  // namespace
