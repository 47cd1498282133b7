// SvgRasterizer: SVG art as a texture rasterised (by SDL2_image) at the pixel density it is shown
// at. It keeps the file's bytes and re-rasterises when the renderer's requests move far from
// the current density, so a picture stays crisp on any screen without being redrawn every frame.
//
// The first raster is at the default density (set by the app from the screen). Later requests
// (raster pixels per user unit) re-rasterise by the rules of engine/assets/RasterSize.h: at once
// a fifth above the current raster, half below it once that size has held (at once for a kept
// picture); a raster never exceeds kMaxPixels on a side. In a run of frames the rules see what
// the drawers will ask at most (a trail's star drawn at a random part of its size asks for its
// full size); a kept picture sees what is drawn.
//
// The first raster is made only when the art is needed: the first request of a frame that draws
// it, the first use of its pixels, or Begin() (a scene's art Prepare() queued at load, after the
// scene's first frame: engine/assets/ArtWarmUp.h). Art a data table names
// (every tracing guide, every card) thus costs nothing until the game shows it. A first raster
// asked for by a draw is made at the size the default and the rule above would reach, so the
// picture is the same as if it had been made at load and re-rasterised.
//
// Speed: rasters come from the raster cache when it has them (engine/assets/RasterCache.h), and
// are drawn into it otherwise. Rasters are made on the shared worker pool, so the SVGs of a
// scene (or those a frame asks for anew) rasterise side by side; the texture keeps its old
// pixels until the new ones are waited for, at their first use or by WaitForRasters() (the
// scene manager calls it when a load is done).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/RasterSize.h"
#include "engine/assets/Texture.h"

namespace engine {

class SvgTexture : public Texture {
 public:
  static constexpr int kMaxPixels = 4096;

  // Null with `error` set when the bytes are not an SVG with a size. A document that cannot be
  // drawn is found on the worker: its message names the texture, and the checker stands in.
  static std::shared_ptr<SvgTexture> FromBytes(std::vector<char> bytes, std::string name, std::string& error);
  // Waits until every raster started so far is done.
  static void WaitForRasters();

  // Density used for new SVGs before any request: raster pixels per user unit. The app sets it
  // from the screen (screen height ÷ 1000 user units for the 10-unit-tall camera at 100 per unit).
  static void SetDefaultScale(float scale);
  static float DefaultScale();

  ~SvgTexture() override;
  using Texture::RequestScale;
  void RequestScale(float scale, float held) override;
  bool ApplyRequests(Showing showing) override;
  void Prepare() override;
  void Begin() override;
  // Whether a raster was begun (without waiting for it).
  bool begun() const { return started_; }
  // Rasters made so far (drawn or read from the cache), and whether the current one was read.
  int rasterizeCount() const;
  bool rasterFromCache() const;

  struct Raster;  // pixels made (or read) for one size
  struct Job;     // a raster on its way, shared with the worker making it

 private:
  void Settle() const override;
  // Waits for the raster on its way, if any, and takes its pixels.
  void Finish();
  void Take(Raster& raster, float scale);
  int PixelsAt(float scale, int side) const;
  void StartRaster(float scale);
  float MaxScale() const;
  std::shared_ptr<const std::vector<char>> bytes_;
  std::shared_ptr<Job> job_;
  float requested_ = 0;      // the frame's largest request
  float heldRequest_ = 0;    // and the largest its drawers will ask (see Texture::RequestScale)
  float pendingScale_ = 0;  // the density the worker's raster is made for
  float defaultScale_ = 1;  // the default when the texture was made
  RasterSize size_;
  int rasterizeCount_ = 0;
  bool started_ = false;        // a raster was started (the first is made only when needed)
  bool startedByDraw_ = false;  // the first raster came from a draw's request, this frame
  bool queued_ = false;         // waiting in the warm-up queue
  bool fromCache_ = false;
};

// The user-unit size of an SVG document: its width and height attributes (plain numbers or px),
// else its viewBox. False when neither says.
bool SvgUserSize(std::string_view text, float& width, float& height);

}  // namespace engine
