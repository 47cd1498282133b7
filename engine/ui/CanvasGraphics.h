// The graphics of a root canvas in drawing order, each with the group state it is under. Drawing
// and pointer routing both walk this one list, so what is drawn on top is what is hit first.
#pragma once

#include <cstdint>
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

// What a walk of a canvas found: its groups, each under the group above it in the tree (or none
// inside the canvas), and its graphics, each under its nearest group.
struct GraphicsTree {
  struct Group {
    const CanvasGroup* group = nullptr;
    int above = -1;  // index in `groups`; -1: the groups above the canvas only
  };
  struct Graphic {
    UiGraphic* graphic = nullptr;
    int group = -1;
  };
  std::vector<Group> groups;
  std::vector<Graphic> graphics;
};

// One root canvas's list kept from frame to frame for drawing. The tree is walked again only
// when the world's layout marks moved on (World::layoutMarks: activating, adding, enabling,
// disabling, destroying, re-parenting and re-ordering all mark); the groups' states are worked
// out on every call, as their fields (a fading alpha above all) are written directly.
class KeptGraphics {
 public:
  const std::vector<GraphicEntry>& Of(Canvas& root);

 private:
  GraphicsTree tree_;
  std::vector<GroupState> states_;
  std::vector<GraphicEntry> entries_;
  std::uint64_t marks_ = 0;  // the world's layout marks when tree_ was walked; 0: never
};

}  // namespace engine
