// The raster density rules: quantised requests, growing at once, shrinking once a size holds.
#include "engine/assets/RasterSize.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Up by a fifth or down by half is worth a new raster; the small swings of a pulse are not.
bool FarAbove(float want, float have) { return want > have * 1.2f; }
bool FarBelow(float want, float have) { return want < have / 2; }
}  // namespace

RasterSize::RasterSize(float first, float largest, int longSide)
    : first_(std::min(first, largest)), largest_(largest), longSide_(std::max(longSide, 1)) {}

float RasterSize::Wanted(float asked) const {
  const float step = std::round(std::log2(std::max(asked, 1e-3f)) * 8) / 8;
  return std::min(std::exp2(step), largest_);
}

bool RasterSize::Unseen(float scale) const { return scale * static_cast<float>(longSide_) < kUnseenPixels; }

void RasterSize::ForgetSmall() {
  smallFrames_ = 0;
  smallSize_ = 0;
}

float RasterSize::Settled(float asked, Showing showing) const {
  const float want = Wanted(asked);
  if (FarAbove(want, first_)) return want;
  return showing == Showing::Picture && FarBelow(want, first_) ? want : first_;
}

float RasterSize::Next(float asked, float have, Showing showing) {
  if (showing == Showing::Picture) {
    // A kept picture is the same whatever was drawn before it.
    ForgetSmall();
    return Settled(asked, showing);
  }
  const float shown = Wanted(asked);
  if (FarAbove(shown, have)) {
    ForgetSmall();
    if (shrunkFrom_ > 0) floor_ = std::max(floor_, std::min(shown, shrunkFrom_));
    return shown;
  }
  if (Unseen(shown)) return have;
  const float want = std::max(shown, floor_);
  if (!FarBelow(want, have)) {
    ForgetSmall();
    return have;
  }
  // A size still moving by a step a frame is on its way somewhere (a pop-in, a dip): only one
  // that stays is worth a raster of its own.
  if (want != smallSize_) {
    smallSize_ = want;
    smallFrames_ = 0;
  }
  if (++smallFrames_ < kSteadyFrames) return have;
  ForgetSmall();
  shrunkFrom_ = have;
  return want;
}

}  // namespace engine
