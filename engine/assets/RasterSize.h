// RasterSize: the density an SVG's raster follows as the size it is shown at moves (raster
// pixels per user unit, in steps of an eighth of an octave, never past the largest raster).
//
// A raster is made again when the shown size is a fifth above it, or half below it. Growing is
// at once in every frame, so a picture is never drawn blurred. Shrinking is at once only for a
// kept picture (Showing::Picture); in a run of frames the smaller size must hold (the same step
// of the quantisation) for kSteadyFrames frames the picture is drawn in. A size still on its way
// (a pop-in growing from nothing, a sparkle that dips and comes back, each moving by a step or
// more a frame) does not hold, so it keeps the raster it has. A picture drawn under
// kUnseenPixels across (hidden by a scale of zero, or on its way in or out) keeps its raster
// too: it shows no detail, and it is most often about to be its full size again. A picture that
// had to grow back after being made smaller is not made smaller than that size again in a run of
// frames: art shared by copies drawn at their own sizes follows the largest of them, which comes
// and goes, and would be made again each time. (Copies that know their full size, as a trail's
// stars, ask for it as well: engine/assets/Texture.h, RequestScale.)
//
// So a picture holds one raster, larger than the size it is shown at only while that size moves
// (or while it is drawn unseen, or once it came back to a size): never more than its default or
// the largest size it was shown at.
#pragma once

#include "engine/assets/Texture.h"

namespace engine {

class RasterSize {
 public:
  static constexpr int kSteadyFrames = 2;
  static constexpr float kUnseenPixels = 2;

  RasterSize() = default;
  // `first`: the density a load makes; `largest`: the largest there may be; `longSide`: the
  // picture's longer side in user units.
  RasterSize(float first, float largest, int longSide);

  // The density a raster made at load ends at once `asked` was a frame's largest request.
  float Settled(float asked, Showing showing) const;
  // The density to have after a frame whose largest request was `asked`, the raster being at
  // `have`: `have` itself when the raster stays.
  float Next(float asked, float have, Showing showing);

 private:
  float Wanted(float asked) const;
  bool Unseen(float scale) const;
  void ForgetSmall();

  float first_ = 1, largest_ = 1;
  int longSide_ = 1;
  float smallSize_ = 0;  // a size half below the raster, and the frames it was drawn at it
  int smallFrames_ = 0;
  float shrunkFrom_ = 0;  // the raster's size before it was last made smaller
  float floor_ = 0;       // a size it came back to: not made smaller than it again
};

}  // namespace engine
