// Texture: pixels the renderer draws — an image file (PNG, or SVG rasterised at the size it is
// shown on this screen), a rendered text, or a render target (see engine/render/RenderTexture.h).
//
// Sizes are in reference pixels: a PNG's pixel size, an SVG's user units. Texture coordinates run
// 0..1 across that size whatever resolution the pixels were rasterised at, so re-rasterising an
// SVG for a bigger screen never moves or resizes anything.
//
// Lifetime: a Texture owns its CPU pixels (an SDL_Surface). The GPU copy lives in the render
// device's cache, keyed by id() and refreshed whenever version() changes; a Texture never holds
// a renderer, so assets can be loaded (and tested) with no window or renderer at all.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Deferrable.h"

struct SDL_Surface;

namespace engine {

enum class FilterMode { Point, Bilinear };

// What a frame's drawing is for, which decides how fast a raster follows the size shown:
// one of a run of frames (a smaller size must hold a while before the art is made smaller, so
// a picture that dips and comes back is not made again and again), or a picture that is kept
// (a screenshot: the art settles at once at the size a fresh load would give what is shown).
enum class Showing { Frames, Picture };

class Texture : public std::enable_shared_from_this<Texture>, public Deferrable {
 public:
  Texture();
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Takes ownership of `pixels` (any format; converted to 32-bit ARGB).
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* pixels, std::string name);
  // A visible stand-in for a missing or broken image: a magenta and black checker.
  static std::shared_ptr<Texture> Placeholder(std::string name);
  // One opaque white pixel: what untextured geometry (lines, meshes without a texture) samples.
  static const std::shared_ptr<Texture>& White();

  // Reference size in pixels (see the top of this file).
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& name() const { return name_; }
  bool isPlaceholder() const { return placeholder_; }
  FilterMode filterMode = FilterMode::Bilinear;

  std::uint64_t id() const { return id_; }
  // Changes whenever the pixels change; the device re-uploads on a change.
  std::uint32_t version() const {
    if (pending_) Settle();
    return version_;
  }
  // CPU pixels (32-bit ARGB), null for render targets. Their size may differ from width()/height().
  // Pixels still being made on a worker thread are waited for here.
  SDL_Surface* surface() const {
    if (pending_) Settle();
    return surface_;
  }
  virtual bool isRenderTarget() const { return false; }

  // The same alpha with white colour, for outlines and glows; rebuilt when the pixels change.
  const std::shared_ptr<Texture>& Silhouette() const;

  // Pixel-density requests, for sources that can re-rasterise (SVG). `scale` is wanted raster
  // pixels per reference pixel. The renderer asks every frame; ApplyRequests() (between
  // frames) re-rasterises when the largest request left the current raster by a big step.
  // `held`: the most the same drawer will ask in the frames to come (a copy drawn at a part of
  // its full size). A run of frames keeps a raster for it, so art its copies share at their own
  // changing sizes is not made again each time the largest comes and goes; a kept picture
  // follows `scale` alone.
  virtual void RequestScale(float scale, float held) {
    (void)scale;
    (void)held;
  }
  void RequestScale(float scale) { RequestScale(scale, scale); }
  // True when a new raster was started (its pixels arrive by the next use of surface()).
  virtual bool ApplyRequests(Showing showing) {
    (void)showing;
    return false;
  }
  // Art a scene or prefab names (sources that make pixels only when first drawn: SVG): queued
  // to be begun after the scene's first frame (engine/assets/ArtWarmUp.h), unless a draw or a
  // use of the pixels begins it first.
  virtual void Prepare() {}
  // Starts making the pixels now, in the background, if nothing has yet.
  void Begin() override {}
  float rasterScale() const {
    if (pending_) Settle();
    return rasterScale_;
  }

 protected:
  // Pixels on their way (see surface()): Settle() waits for them and clears the mark.
  void MarkPending() { pending_ = true; }
  virtual void Settle() const { pending_ = false; }
  void ClearPending() const { pending_ = false; }
  void SetPixels(SDL_Surface* pixels, float rasterScale);  // takes ownership
  void SetReferenceSize(int w, int h) { width_ = w; height_ = h; }
  void MarkPlaceholder() { placeholder_ = true; }
  // Becomes the magenta checker (see Placeholder()).
  void ShowPlaceholder();
  std::string name_;

 private:
  std::uint64_t id_;
  std::uint32_t version_ = 0;
  int width_ = 0, height_ = 0;
  float rasterScale_ = 1;
  bool placeholder_ = false;
  mutable bool pending_ = false;
  SDL_Surface* surface_ = nullptr;
  mutable std::shared_ptr<Texture> silhouette_;
  mutable std::uint32_t silhouetteVersion_ = 0;
};

}  // namespace engine
