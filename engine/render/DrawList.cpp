// Batching triangles for SDL_RenderGeometry, and cutting repeated textures into whole tiles.
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/base/GrowingRoom.h"
#include "engine/render/PolygonClip.h"

namespace engine {
namespace {
// std::lround(Clamp01(v) * 255)'s result, without a call into the maths library for every
// channel of every vertex: for x in [0, 255] the fraction x - floor(x) is exact, so halves round
// up alike.
Uint8 Byte(float v) {
  const float x = v > 0 ? (v < 1 ? v * 255.f : 255.f) : 0.f;  // NaN: 0, as lround's gives
  const int whole = static_cast<int>(x);
  // Halves go up: v = 0.5 gives x = 127.5, whole 127 and the result 128. At v = 1 the fraction is
  // 0, so the sum stops at 255 and cannot wrap the byte.
  return static_cast<Uint8>(whole + (x - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}
constexpr int kMaxTiles = 1024;  // a runaway scale draws its first tiles only
}  // namespace

// The length of the caller's y axis (0, 1) after mapping; the offsets c and f play no part, and a
// flipped y (e = -1) still gives 1.
float DrawMapping::PixelsPerUnit() const { return std::sqrt(b * b + e * e); }

// Mapping and tint go back to their defaults too, so a caller sets them after Clear, not before.
void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  texture_ = nullptr;
  silhouette_ = false;
  tint = Color::White();
  mapping = {};
}

void DrawList::SetTexture(const Texture* texture, bool silhouette) {
  texture_ = texture;
  silhouette_ = silhouette;
}

SDL_Color DrawList::Packed(Color color) const {
  const Color c = color * tint;
  return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

std::uint32_t DrawList::Vertex(Vec2 position, Vec2 uv, Color color) { return Vertex(position, uv, Packed(color)); }

std::uint32_t DrawList::Vertex(Vec2 position, Vec2 uv, SDL_Color packed) {
  const Vec2 p = mapping.Apply(position);
  vertices_.push_back({{p.x, p.y}, packed, SdlTexCoord(uv)});
  return static_cast<std::uint32_t>(vertices_.size() - 1);
}

DrawBatch& DrawList::BatchOfTexture() {
  // A new batch takes the current end of indices_ as its start, so this has to run before the
  // triangle's indices are pushed. SetTexture alone starts nothing: switching away and back with
  // no triangle between continues the same batch.
  if (batches_.empty() || batches_.back().texture != texture_ || batches_.back().silhouette != silhouette_)
    batches_.push_back({texture_, silhouette_, static_cast<std::uint32_t>(indices_.size()), 0});
  return batches_.back();
}

void DrawList::Triangle(std::uint32_t i0, std::uint32_t i1, std::uint32_t i2) {
  BatchOfTexture();
  indices_.push_back(static_cast<int>(i0));
  indices_.push_back(static_cast<int>(i1));
  indices_.push_back(static_cast<int>(i2));
  batches_.back().indexCount += 3;
}

bool DrawList::Keep(Mark from, DrawPiece& piece) const {
  piece.vertices.clear();
  piece.indices.clear();
  // Vertices added without a triangle count as nothing: the piece is empty and the answer is still
  // true.
  if (indices_.size() == from.indices) return true;
  // One batch holds them all, and it is the texture's now (a later texture would have started
  // another).
  const DrawBatch& last = batches_.back();
  // With the mark at 30 indices and 2 batches, triangles that first extend batch 2 and then open
  // batch 3 at index 36 pass the count test, but fail because 36 > 30.
  if (batches_.size() > from.batches + 1 || last.firstIndex > from.indices || last.texture != texture_ ||
      last.silhouette != silhouette_)
    return false;
  ReserveGrowing(piece.vertices, vertices_.size() - from.vertices);
  piece.vertices.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(from.vertices), vertices_.end());
  ReserveGrowing(piece.indices, indices_.size() - from.indices);
  for (std::size_t i = from.indices; i < indices_.size(); ++i) {
    // Renumbers from the piece's own first vertex: with the mark at 100 vertices, index 103
    // becomes 3, and Add at a base of 40 turns it into 43.
    const int k = indices_[i] - static_cast<int>(from.vertices);
    if (k < 0) {  // reaches a vertex from before: not a piece of its own
      piece.vertices.clear();
      piece.indices.clear();
      return false;
    }
    piece.indices.push_back(k);
  }
  return true;
}

// The vertices go in as they were kept, already mapped and tinted, so a piece fits only while
// mapping and tint are what they were at Keep. An empty piece returns before it could open an
// empty batch.
void DrawList::Add(const DrawPiece& piece) {
  if (piece.indices.empty()) return;
  DrawBatch& batch = BatchOfTexture();
  const int base = static_cast<int>(vertices_.size());
  vertices_.insert(vertices_.end(), piece.vertices.begin(), piece.vertices.end());
  for (const int i : piece.indices) indices_.push_back(base + i);
  batch.indexCount += static_cast<std::uint32_t>(piece.indices.size());
}

void DrawList::Quad(const Vec2 p[4], const Vec2 uv[4], const Color c[4]) {
  const std::uint32_t a = Vertex(p[0], uv[0], c[0]), b = Vertex(p[1], uv[1], c[1]), d = Vertex(p[2], uv[2], c[2]),
                      e = Vertex(p[3], uv[3], c[3]);
  QuadTriangles(a, b, d, e);
}

void DrawList::Quad(const Vec2 p[4], const Vec2 uv[4], Color color) {
  const SDL_Color packed = Packed(color);
  const std::uint32_t a = Vertex(p[0], uv[0], packed), b = Vertex(p[1], uv[1], packed), d = Vertex(p[2], uv[2], packed),
                      e = Vertex(p[3], uv[3], packed);
  QuadTriangles(a, b, d, e);
}

void DrawList::QuadTriangles(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
  Triangle(a, b, c);  // (the batch is settled by the first)
  indices_.push_back(static_cast<int>(a));
  indices_.push_back(static_cast<int>(c));
  indices_.push_back(static_cast<int>(d));
  batches_.back().indexCount += 3;
}

void DrawList::WrappedTriangle(const Vec2 p[3], const Vec2 uv[3], const Color c[3]) {
  const float u0 = std::floor(std::min({uv[0].x, uv[1].x, uv[2].x})), u1 = std::ceil(std::max({uv[0].x, uv[1].x, uv[2].x}));
  const float v0 = std::floor(std::min({uv[0].y, uv[1].y, uv[2].y})), v1 = std::ceil(std::max({uv[0].y, uv[1].y, uv[2].y}));
  // The triangle fits one repeat, so moving it by whole numbers is enough: u from 1.2 to 1.9
  // becomes 0.2 to 0.9.
  if (u1 - u0 <= 1 && v1 - v0 <= 1) {
    const Vec2 shift{u0, v0};
    Triangle(Vertex(p[0], uv[0] - shift, c[0]), Vertex(p[1], uv[1] - shift, c[1]), Vertex(p[2], uv[2] - shift, c[2]));
    return;
  }
  ClipPolygon &tri = tile_[0], &col = tile_[1], &cell = tile_[2], &a = tile_[3], &b = tile_[4];
  tri.resize(3);
  for (int i = 0; i < 3; ++i) tri[static_cast<std::size_t>(i)] = {p[i], uv[i], c[i], uv[i]};
  int tiles = 0;
  for (float u = u0; u < u1; ++u) {
    ClipHalfPlane(tri, {1, 0}, u, cell);
    // The upper side is the same cut with both signs turned: -x >= -(u + 1) means x <= u + 1.
    ClipHalfPlane(cell, {-1, 0}, -(u + 1), col);
    if (col.size() < 3) continue;
    // The count runs across columns and includes cells that turn out empty. If 40 × 40 cells were
    // asked for and no column was empty, 25 columns and 24 cells of the next would be visited.
    for (float v = v0; v < v1 && tiles < kMaxTiles; ++v, ++tiles) {
      ClipHalfPlane(col, {0, 1}, v, a);
      ClipHalfPlane(a, {0, -1}, -(v + 1), b);
      if (b.size() < 3) continue;
      const Vec2 shift{u, v};
      const std::uint32_t first = Vertex(b[0].p, b[0].uv - shift, b[0].c);
      std::uint32_t prev = Vertex(b[1].p, b[1].uv - shift, b[1].c);
      // A triangle cut by half planes stays convex, so a fan from its first point covers it: 5
      // points give 3 triangles. Cells share no vertices, since each shifts its coordinates
      // differently.
      for (std::size_t k = 2; k < b.size(); ++k) {
        const std::uint32_t next = Vertex(b[k].p, b[k].uv - shift, b[k].c);
        Triangle(first, prev, next);
        prev = next;
      }
    }
  }
}

}  // namespace engine
