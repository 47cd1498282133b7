// SvgRasterizer: SVG art as a texture rasterised (by SDL2_image) at the pixel density it is shown
// at. It keeps the file's bytes and re-rasterises when the renderer's requests move far from
// the current density, so a picture stays crisp on any screen without being redrawn every frame.
//
// The first raster is at the default density (set by the app from the screen). Later requests
// (raster pixels per user unit, in steps of an eighth of an octave) re-rasterise when they are a
// fifth above or half below the current raster; a raster never exceeds kMaxPixels on a side.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"

namespace engine {

class SvgTexture : public Texture {
 public:
  static constexpr int kMaxPixels = 4096;

  // Null with `error` set when the bytes are not an SVG that can be drawn.
  static std::shared_ptr<SvgTexture> FromBytes(std::vector<char> bytes, std::string name, std::string& error);

  // Density used for new SVGs before any request: raster pixels per user unit. The app sets it
  // from the screen (screen height ÷ 1000 user units for the 10-unit-tall camera at 100 per unit).
  static void SetDefaultScale(float scale);
  static float DefaultScale();

  void RequestScale(float scale) override;
  void ApplyRequests() override;
  int rasterizeCount() const { return rasterizeCount_; }

 private:
  bool Rasterize(float scale);
  static float Quantize(float scale);
  float MaxScale() const;
  std::vector<char> bytes_;
  float requested_ = 0;
  int rasterizeCount_ = 0;
};

// The user-unit size of an SVG document: its width and height attributes (plain numbers or px),
// else its viewBox. False when neither says.
bool SvgUserSize(const std::string& text, float& width, float& height);

}  // namespace engine
