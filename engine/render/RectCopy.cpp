// Finding the upright rectangles among a draw list's triangles (see RectCopy.h).
#include "engine/render/RectCopy.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// floor and round for coordinates well inside int's range, without a call into the maths
// library: a frame asks for them a dozen times per picture.
float Floor(float x) {
  const float t = static_cast<float>(static_cast<int>(x));
  return t > x ? t - 1 : t;
}
int Round(float x) { return static_cast<int>(x >= 0 ? x + 0.5f : x - 0.5f); }

// A texture coordinate times the texels across: a whole number, or not a copy. Pictures drawn
// whole sit on texel edges to float rounding; a part cut at a fraction of a texel does not.
bool WholeTexel(float uv, int texels, int& out) {
  const float t = uv * static_cast<float>(texels);
  out = Round(t);
  return std::fabs(t - static_cast<float>(out)) <= 1e-3f;
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
  Uint32 x = 0, y = 0;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

// Corner k of the rectangle x0..x1 × y0..y1 (bit 0 right, bit 1 bottom) that `c` sits on, or -1.
int CornerOf(const SDL_Vertex& c, float x0, float x1, float y0, float y1) {
  const float x = c.position.x, y = c.position.y;
  if ((x != x0 && x != x1) || (y != y0 && y != y1)) return -1;
  return (x == x1 ? 1 : 0) | (y == y1 ? 2 : 0);
}

// A rectangle's box and the vertices at its corners.
struct Corners {
  float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
  const SDL_Vertex *tl = nullptr, *tr = nullptr, *bl = nullptr, *br = nullptr;
};

// A box with a size, of coordinates SDL's copies take. (NaN and runaway sizes go as triangles,
// which cut them to the target.)
bool Usable(float x0, float x1, float y0, float y1) {
  return x1 > x0 && y1 > y0 && x0 > -1e7f && x1 < 1e7f && y0 > -1e7f && y1 < 1e7f;
}

// The rectangle's bounds and its corners' vertices, when six corners of one colour tile it.
bool CornersOfPair(const SDL_Vertex* v, const int* a, const int* b, Corners& out) {
  const SDL_Vertex* corners[6] = {&v[a[0]], &v[a[1]], &v[a[2]], &v[b[0]], &v[b[1]], &v[b[2]]};
  float &x0 = out.x0, &x1 = out.x1, &y0 = out.y0, &y1 = out.y1;
  x0 = x1 = corners[0]->position.x;
  y0 = y1 = corners[0]->position.y;
  for (const SDL_Vertex* c : corners) {
    if (!SameColor(c->color, corners[0]->color)) return false;
    x0 = std::min(x0, c->position.x), x1 = std::max(x1, c->position.x);
    y0 = std::min(y0, c->position.y), y1 = std::max(y1, c->position.y);
  }
  if (!Usable(x0, x1, y0, y1)) return false;
  // Each triangle takes three corners and leaves one out; the two tile the rectangle exactly
  // when they leave out opposite corners.
  const SDL_Vertex* at[4] = {};
  int missing[2] = {0, 0};
  for (int t = 0; t < 2; ++t) {
    int seen = 0;
    for (int k = 0; k < 3; ++k) {
      const SDL_Vertex* c = corners[t * 3 + k];
      const int corner = CornerOf(*c, x0, x1, y0, y1);
      if (corner < 0 || (seen & (1 << corner))) return false;
      seen |= 1 << corner;
      if (!at[corner]) {
        at[corner] = c;
      } else if (at[corner]->tex_coord.x != c->tex_coord.x || at[corner]->tex_coord.y != c->tex_coord.y) {
        return false;
      }
    }
    missing[t] = __builtin_ctz(~seen & 15);
  }
  out.tl = at[0], out.tr = at[1], out.bl = at[2], out.br = at[3];
  return (missing[0] ^ missing[1]) == 3;
}

// The same answer for two triangles sharing their diagonal by index, as a draw list's quads do
// (a0 a1 a2, a0 a2 b2), found straight from the four: a0 and a2 are opposite corners, and a1 and
// b2 the other two, a1 level with a0 across or down.
bool CornersOfQuad(const SDL_Vertex* v, const int* a, const int* b, Corners& out) {
  const SDL_Vertex &p0 = v[a[0]], &p1 = v[a[1]], &p2 = v[a[2]], &p3 = v[b[2]];
  if (!SameColor(p1.color, p0.color) || !SameColor(p2.color, p0.color) || !SameColor(p3.color, p0.color)) return false;
  const SDL_FPoint c0 = p0.position, c1 = p1.position, c2 = p2.position, c3 = p3.position;
  const bool across = c1.y == c0.y && c1.x == c2.x && c3.x == c0.x && c3.y == c2.y;
  const bool down = c1.x == c0.x && c1.y == c2.y && c3.y == c0.y && c3.x == c2.x;
  if (!across && !down) return false;
  out.x0 = std::min(c0.x, c2.x), out.x1 = std::max(c0.x, c2.x);
  out.y0 = std::min(c0.y, c2.y), out.y1 = std::max(c0.y, c2.y);
  if (!Usable(out.x0, out.x1, out.y0, out.y1)) return false;
  // Two rows, a0's and a2's, each from a0's side to a2's.
  const SDL_Vertex *a0 = &p0, *a1 = across ? &p1 : &p3, *b0 = across ? &p3 : &p1, *b1 = &p2;
  const bool aTop = c0.y < c2.y, aLeft = c0.x < c2.x;
  const SDL_Vertex *top0 = aTop ? a0 : b0, *top1 = aTop ? a1 : b1, *bottom0 = aTop ? b0 : a0, *bottom1 = aTop ? b1 : a1;
  out.tl = aLeft ? top0 : top1, out.tr = aLeft ? top1 : top0;
  out.bl = aLeft ? bottom0 : bottom1, out.br = aLeft ? bottom1 : bottom0;
  return true;
}

}  // namespace

bool FindRectCopy(const SDL_Vertex* v, const int* a, const int* b, int texelW, int texelH, Vec2 clip, RectCopy& copy) {
  Corners k;
  const bool quad = a[0] == b[0] && a[2] == b[1];
  if (!(quad ? CornersOfQuad(v, a, b, k) : CornersOfPair(v, a, b, k))) return false;
  const float x0 = k.x0, x1 = k.x1, y0 = k.y0, y1 = k.y1;
  // Upright in the texture too, and not mirrored (SDL's mirrored copies take another, slower way).
  const SDL_FPoint tl = k.tl->tex_coord, tr = k.tr->tex_coord, bl = k.bl->tex_coord, br = k.br->tex_coord;
  if (tl.x != bl.x || tr.x != br.x || tl.y != tr.y || bl.y != br.y) return false;
  int u0 = 0, u1 = 0, t0 = 0, t1 = 0;
  if (!WholeTexel(tl.x, texelW, u0) || !WholeTexel(tr.x, texelW, u1) || !WholeTexel(tl.y, texelH, t0) ||
      !WholeTexel(bl.y, texelH, t1))
    return false;
  if (u1 <= u0 || t1 <= t0) return false;

  // The pixels SDL's triangles fill: from whole-pixel corners, the right and bottom edges out.
  const float px0 = Floor(x0), px1 = Floor(x1), py0 = Floor(y0), py1 = Floor(y1);
  if (px1 <= px0 || py1 <= py0) return false;
  const float cx0 = std::max(px0, 0.f), cx1 = std::min(px1, Floor(clip.x));
  const float cy0 = std::max(py0, 0.f), cy1 = std::min(py1, Floor(clip.y));
  copy.color = k.tl->color;
  if (cx1 <= cx0 || cy1 <= cy0) {
    copy.target = copy.source = {};  // wholly outside: nothing to draw
    return true;
  }
  copy.target = {static_cast<int>(cx0), static_cast<int>(cy0), static_cast<int>(cx1 - cx0), static_cast<int>(cy1 - cy0)};
  // The texels under the part shown, at the scale of the whole (a part cut off by the edge
  // keeps the picture where it was).
  auto texel = [](float p, float from, float to, int s0, int s1) {
    return static_cast<float>(s0) + (p - from) * static_cast<float>(s1 - s0) / (to - from);
  };
  // Along an axis shown whole they are the picture's own: the sums above come out exact while
  // their products of whole numbers stay inside a float's 24 bits (most pictures, saving four
  // divisions).
  auto whole = [](float from, float to, float shownFrom, float shownTo, int s0, int s1) {
    return shownFrom == from && shownTo == to && static_cast<double>(to - from) * (s1 - s0) < 16777216.0;
  };
  int sx0 = u0, sx1 = u1, sy0 = t0, sy1 = t1;
  if (!whole(px0, px1, cx0, cx1, u0, u1)) sx0 = Round(texel(cx0, px0, px1, u0, u1)), sx1 = Round(texel(cx1, px0, px1, u0, u1));
  if (!whole(py0, py1, cy0, cy1, t0, t1)) sy0 = Round(texel(cy0, py0, py1, t0, t1)), sy1 = Round(texel(cy1, py0, py1, t0, t1));
  // A sliver of a picture scaled far down still shows one texel.
  if (sx1 <= sx0) sx0 = std::min(sx0, texelW - 1), sx1 = sx0 + 1;
  if (sy1 <= sy0) sy0 = std::min(sy0, texelH - 1), sy1 = sy0 + 1;
  copy.source = {sx0, sy0, sx1 - sx0, sy1 - sy0};
  return true;
}

}  // namespace engine
