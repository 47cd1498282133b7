// CanvasScaler: the scale factor formulas.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/registry/TypeRegistry.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  // A factor of zero or less falls back to 1, because Canvas::FitToScreen divides the screen size
  // by the result.
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1;
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  // For a 1920 × 1440 screen and a 1920 × 1080 reference, sx is 1 and sy about 1.333: Expand gives
  // 1, Shrink 1.333.
  const float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand: return std::min(sx, sy);
    case ScreenMatchMode::Shrink: return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  const float t = Clamp01(matchWidthOrHeight);
  // With those ratios and a match of 0.5, the logarithms 0 and 0.415 blend to 0.2075, a scale of
  // about 1.155. Both ratios are above zero thanks to the check above, which log2 needs for a
  // finite result.
  return std::exp2(Lerp(std::log2(sx), std::log2(sy), t));
}

void RegisterCanvasScaler(TypeRegistry& r) {
  r.Enum<CanvasScaler::ScaleMode>("CanvasScaler.ScaleMode");
  r.Enum<CanvasScaler::ScreenMatchMode>("CanvasScaler.ScreenMatchMode");
  r.Component<CanvasScaler>("CanvasScaler")
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
      .Field("match", &CanvasScaler::matchWidthOrHeight)  // the short name scene files use
      .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

}  // namespace engine
