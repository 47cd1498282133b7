// Letterbox: the part of a screen the game draws on. The game is laid out for screens from 4:3
// to 21:9; a screen narrower than its narrowest shape keeps that shape, centred, with bars above
// and below, so nothing is cut at the sides.
#pragma once

#include "engine/base/Math.h"

namespace engine {

struct ScreenView {
  Vec2 origin;  // pixels from the screen's bottom left
  Vec2 size;    // pixels
  bool whole = true;  // the view is the whole screen
};

inline constexpr float kNarrowestAspect = 4.f / 3.f;

ScreenView LetterboxView(Vec2 screenPixels, float narrowestAspect = kNarrowestAspect);

}  // namespace engine
