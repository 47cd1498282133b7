// The part of a unit square that a fill shows, as a fan of points in the square's coordinates
// (0..1 each way, y up): a rectangle for linear fills, the square cut by a wedge for radial ones.
// Image maps it onto its rectangle and texture.
#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

// Horizontal: origin 0 left, 1 right. Vertical: origin 0 bottom, 1 top.
void LinearFill(bool horizontal, int origin, float amount, std::vector<Vec2>& fan);
// About `centre` (on or inside the square), from direction `start`, turning `sweepDegrees`
// (negative: clockwise). fan[0] is the centre; the rest run around the cut edge.
void RadialFill(Vec2 centre, Vec2 start, float sweepDegrees, std::vector<Vec2>& fan);

}  // namespace engine
