// Between screen pixels and UI rectangles: the point of a rectangle's local space under a screen
// point, and the screen point of a rectangle's local point. The canvas the rectangle belongs to
// says how its world space lies on the screen.
#pragma once

#include "engine/base/Math.h"

namespace engine {

class RectTransform;

// The point of `rect`'s local space under `screen` (pixels); false when the rectangle is under
// no canvas or is scaled to nothing on an axis.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local);
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen);
// The same with the point already in the canvas's world space.
bool CanvasPointToLocalPoint(const RectTransform& rect, Vec3 canvasPoint, Vec2& local);

// Screen pixels of a point of `rect`'s local space (the origin when there is no canvas).
Vec2 LocalPointToScreenPoint(const RectTransform& rect, Vec2 local);

}  // namespace engine
