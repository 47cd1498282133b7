// Bringing every canvas of a world up to date for this frame: root canvases fitted to the
// screen, then size fitters and layout groups applied top-down (a parent's layout before its
// children's) when anything they read has changed (engine/ui/CanvasLayout.h). The event system
// runs it before routing pointers, the renderer before drawing.
#pragma once

#include "engine/base/Math.h"

namespace engine {

class Canvas;
class RectTransform;
class World;

void PrepareUi(World& world);
// The same for one root canvas on a screen of `screenPixels`.
void PrepareCanvas(Canvas& canvas, Vec2 screenPixels);
// Applies the fitters and groups in `root`'s subtree now, changed or not.
void RebuildLayout(RectTransform& root);

}  // namespace engine
