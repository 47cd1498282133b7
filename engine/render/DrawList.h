// DrawList: the frame's textured, vertex-coloured triangles on their way to SDL_RenderGeometry,
// batched by texture in the order they were added. World renderers and UI graphics both write
// here; a mapping carries their space (world units, or screen pixels with y up) to target
// pixels (y down), and a tint (the global light, for the world) multiplies every colour.
//
// Batches: consecutive triangles with the same texture share one batch; a texture change
// starts a new one. Nothing is sorted here — callers add in draw order.
#pragma once

#include <SDL2/SDL_render.h>

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/PolygonClip.h"

namespace engine {

class Texture;

// p' = (a·x + b·y + c, d·x + e·y + f): from the caller's space to target pixels.
struct DrawMapping {
  float a = 1, b = 0, c = 0, d = 0, e = 1, f = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + b * p.y + c, d * p.x + e * p.y + f}; }
  // Screen pixels with the origin at the bottom left (the engine's screen space) to SDL's.
  static DrawMapping ScreenPixels(float targetHeight) { return {1, 0, 0, 0, -1, targetHeight}; }
  // How many target pixels one unit of the caller's space spans (the vertical scale).
  float PixelsPerUnit() const;
};

// A texture coordinate as SDL_RenderGeometry takes it: held to 0..1. SDL 2 refuses a whole call
// over one coordinate outside by as little as float rounding leaves (a cut at a texture's repeat
// gives -1e-7), and the call draws nothing at all.
inline SDL_FPoint SdlTexCoord(Vec2 uv) { return {Clamp01(uv.x), Clamp01(uv.y)}; }

// Triangles as a draw list holds them (mapped to target pixels, tinted), numbered from their own
// first vertex: what a drawer built once, kept to add again while nothing it was built from
// changed (see DrawList::Keep).
struct DrawPiece {
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

struct DrawBatch {
  const Texture* texture = nullptr;  // null: untextured (white)
  bool silhouette = false;           // sample the texture's Silhouette() instead
  std::uint32_t firstIndex = 0, indexCount = 0;
};

class DrawList {
 public:
  void Clear();

  DrawMapping mapping;
  Color tint = Color::White();

  // The texture the next triangles sample (null: plain colour).
  void SetTexture(const Texture* texture, bool silhouette = false);
  // A vertex in the caller's space; returns its index for Triangle().
  std::uint32_t Vertex(Vec2 position, Vec2 uv, Color color);
  void Triangle(std::uint32_t i0, std::uint32_t i1, std::uint32_t i2);
  // Four corners in order around the quad (bottom left, bottom right, top right, top left).
  void Quad(const Vec2 p[4], const Vec2 uv[4], const Color c[4]);
  // The same quad all of one colour (most pictures), its colour made into bytes once.
  void Quad(const Vec2 p[4], const Vec2 uv[4], Color color);
  // A triangle whose texture coordinates may leave 0..1: cut along whole-number u and v lines
  // so that every piece samples inside the texture — repeating it, as SDL2 cannot wrap.
  void WrappedTriangle(const Vec2 p[3], const Vec2 uv[3], const Color c[3]);

  // Where the list stands, for Keep to take what is added after it.
  struct Mark {
    std::size_t vertices = 0, indices = 0, batches = 0;
  };
  Mark Here() const { return {vertices_.size(), indices_.size(), batches_.size()}; }
  // The triangles added since `from`, into `piece`: true when they all sample the texture set
  // now, so that Add gives them again; false (and `piece` empty) otherwise.
  bool Keep(Mark from, DrawPiece& piece) const;
  // Adds a kept piece's triangles with the texture set now, as Triangle would.
  void Add(const DrawPiece& piece);

  const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawBatch>& batches() const { return batches_; }
  std::size_t triangleCount() const { return indices_.size() / 3; }

 private:
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawBatch> batches_;
  const Texture* texture_ = nullptr;
  bool silhouette_ = false;
  ClipPolygon tile_[5];  // WrappedTriangle's cutting, kept so that a steady frame allocates nothing
  SDL_Color Packed(Color color) const;  // tinted, in bytes
  DrawBatch& BatchOfTexture();          // the last batch, or a new one when the texture changed
  std::uint32_t Vertex(Vec2 position, Vec2 uv, SDL_Color packed);
  // The quad a b c d as the triangles a b c and a c d.
  void QuadTriangles(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
};

}  // namespace engine
