// Bringing every canvas of a world up to date for this frame: root canvases fitted to the
// screen, then size fitters and layout groups applied top-down (a parent's layout before its
// children's). The event system runs it before routing pointers, the renderer before drawing.
#pragma once

namespace engine {

class RectTransform;
class World;

void PrepareUi(World& world);
// Applies the fitters and groups in `root`'s subtree now.
void RebuildLayout(RectTransform& root);

}  // namespace engine
