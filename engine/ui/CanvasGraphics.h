// The graphics of a root canvas in drawing order, each with the group state it is under. Drawing
// and pointer routing both walk this one list, so what is drawn on top is what is hit first.
#pragma once

#include <vector>

#include "engine/ui/CanvasGroup.h"

namespace engine {

class Canvas;
class UiGraphic;

struct GraphicEntry {
  UiGraphic* graphic = nullptr;
  GroupState groups;
};

// Parents before children, siblings in order; inactive objects, disabled graphics and the
// subtrees of disabled nested canvases are left out. Raw pointers: valid until the next
// structural change, so the list is built, used and dropped within one step.
void CollectGraphics(Canvas& root, std::vector<GraphicEntry>& out);

}  // namespace engine
