// Cutting triangles into target cells so that the pieces meet exactly (see CellCut.h).
#include "engine/render/CellCut.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

using Corner = CellCutScratch::Corner;
using Outline = std::vector<Corner>;

float At(Vec2 p, int axis) { return axis == 0 ? p.x : p.y; }
Vec2 Make(int axis, float onAxis, float other) { return axis == 0 ? Vec2{onAxis, other} : Vec2{other, onAxis}; }

// Where the outline leaving `from` meets the line (axis = value).
Vec2 Meet(const Corner& from, const Corner& to, int axis, float value, const Vec2 tri[3]) {
  const int o = 1 - axis;
  if (from.side >= 0) {
    // From the side's own ends in one order, whichever way the outline runs along it.
    Vec2 p = tri[from.side], q = tri[(from.side + 1) % 3];
    if (q.x < p.x || (q.x == p.x && q.y < p.y)) std::swap(p, q);
    const float t = (value - At(p, axis)) / (At(q, axis) - At(p, axis));
    return Make(axis, value, At(p, o) + (At(q, o) - At(p, o)) * t);
  }
  if (from.axis != axis) return Make(axis, value, from.value);  // two cell lines cross
  const float t = (value - At(from.p, axis)) / (At(to.p, axis) - At(from.p, axis));  // not reached: parallel lines
  return Make(axis, value, At(from.p, o) + (At(to.p, o) - At(from.p, o)) * t);
}

// Keeps the part of `in` on one side of the line (axis = value): above it when `above`.
void Clip(const Outline& in, int axis, float value, bool above, const Vec2 tri[3], Outline& out) {
  out.clear();
  auto inside = [&](Vec2 p) { return above ? At(p, axis) >= value : At(p, axis) <= value; };
  const std::size_t n = in.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Corner& a = in[i];
    const Corner& b = in[(i + 1) % n];
    const bool ia = inside(a.p), ib = inside(b.p);
    if (ia) out.push_back(a);
    if (ia == ib) continue;
    const Vec2 m = Meet(a, b, axis, value, tri);
    if (ia) {
      // Leaving: from here the outline follows the line to where it comes back in.
      if (out.back().p == m) {
        out.back().side = -1;
        out.back().axis = axis;
        out.back().value = value;
      } else {
        out.push_back({m, -1, axis, value});
      }
    } else if (!(m == b.p)) {
      out.push_back({m, a.side, a.axis, a.value});  // entering: the rest of a's side
    }
  }
}

}  // namespace

bool NeedsCells(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Vec2 size, float cell) {
  const float x0 = std::min({a.position.x, b.position.x, c.position.x}), x1 = std::max({a.position.x, b.position.x, c.position.x});
  const float y0 = std::min({a.position.y, b.position.y, c.position.y}), y1 = std::max({a.position.y, b.position.y, c.position.y});
  return x0 < 0 || y0 < 0 || x1 > size.x || y1 > size.y || x1 - x0 > cell || y1 - y0 > cell;
}

void CutIntoCells(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, Vec2 size, float cell,
                  std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, CellCutScratch& scratch) {
  const SDL_Vertex* v[3] = {&a, &b, &c};
  const Vec2 tri[3] = {{a.position.x, a.position.y}, {b.position.x, b.position.y}, {c.position.x, c.position.y}};
  const float area = Cross(tri[1] - tri[0], tri[2] - tri[0]);
  if (area == 0 || !std::isfinite(area)) return;
  const float x0 = std::max(0.f, std::min({tri[0].x, tri[1].x, tri[2].x})), x1 = std::min(size.x, std::max({tri[0].x, tri[1].x, tri[2].x}));
  const float y0 = std::max(0.f, std::min({tri[0].y, tri[1].y, tri[2].y})), y1 = std::min(size.y, std::max({tri[0].y, tri[1].y, tri[2].y}));
  if (x0 >= x1 || y0 >= y1) return;
  const float col0 = std::floor(x0 / cell) * cell, row0 = std::floor(y0 / cell) * cell;

  if (!NeedsCells(a, b, c, size, cell) && x1 <= col0 + cell && y1 <= row0 + cell) {
    const int first = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
    return;
  }

  // A piece's corners take the triangle's attributes where they lie.
  auto vertexAt = [&](Vec2 p) {
    const float w1 = Cross(p - tri[0], tri[2] - tri[0]) / area, w2 = Cross(tri[1] - tri[0], p - tri[0]) / area;
    const float w[3] = {1 - w1 - w2, w1, w2};
    Vec2 uv{};
    float rgba[4] = {0, 0, 0, 0};
    for (int k = 0; k < 3; ++k) {
      uv += Vec2{v[k]->tex_coord.x, v[k]->tex_coord.y} * w[k];
      const SDL_Color& col = v[k]->color;
      rgba[0] += col.r * w[k], rgba[1] += col.g * w[k], rgba[2] += col.b * w[k], rgba[3] += col.a * w[k];
    }
    auto byte = [](float f) { return static_cast<Uint8>(std::lround(std::clamp(f, 0.f, 255.f))); };
    return SDL_Vertex{{p.x, p.y}, {byte(rgba[0]), byte(rgba[1]), byte(rgba[2]), byte(rgba[3])}, SdlTexCoord(uv)};
  };

  Outline &whole = scratch.whole, &left = scratch.left, &column = scratch.column, &bottom = scratch.bottom,
          &piece = scratch.piece;
  whole.assign({{tri[0], 0}, {tri[1], 1}, {tri[2], 2}});
  for (float cx = col0; cx < x1; cx += cell) {
    Clip(whole, 0, std::max(cx, 0.f), true, tri, left);
    Clip(left, 0, std::min(cx + cell, size.x), false, tri, column);
    if (column.size() < 3) continue;
    for (float cy = row0; cy < y1; cy += cell) {
      Clip(column, 1, std::max(cy, 0.f), true, tri, bottom);
      Clip(bottom, 1, std::min(cy + cell, size.y), false, tri, piece);
      if (piece.size() < 3) continue;
      // Every triangle gets corners of its own: SDL's software renderer draws two triangles
      // that share two corners and make an upright rectangle as a copy of a whole-pixel part
      // of the texture, which mis-samples a piece that starts inside a texel.
      const SDL_Vertex fan = vertexAt(piece[0].p);
      SDL_Vertex prev = vertexAt(piece[1].p);
      for (std::size_t k = 2; k < piece.size(); ++k) {
        const SDL_Vertex next = vertexAt(piece[k].p);
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {fan, prev, next});
        indices.insert(indices.end(), {first, first + 1, first + 2});
        prev = next;
      }
    }
  }
}

}  // namespace engine
