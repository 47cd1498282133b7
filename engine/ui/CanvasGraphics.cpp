// Walking a canvas tree in drawing order, and keeping what the walk found.
#include "engine/ui/CanvasGraphics.h"

#include "engine/base/Prefetch.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace {

// A canvas's objects and components lie all over the heap: walked one after another, each would
// wait on memory in turn. Each object asks ahead for its components, and for its children one
// step at a time: their transforms first, their objects once the transforms have come.
void Walk(const GameObject& g, int groupAbove, GraphicsTree& out, bool isRoot) {
  // Below an active parent an object is active by its own flag: asking up the chain at every
  // object made the walk grow with depth times size.
  if (isRoot ? !g.activeInHierarchy() : !g.activeSelf()) return;
  const auto& children = g.transform().children();
  for (const Transform* child : children) PrefetchBytes(child, 0, sizeof(Component));
  for (const auto& c : g.components()) PrefetchBytes(c.get(), 0, sizeof(Component));
  const Canvas* nested = nullptr;
  const CanvasGroup* group = nullptr;
  for (const auto& c : g.components()) {
    if (c->IsDestroyRequested()) continue;
    if (!nested) nested = c->As<Canvas>();
    if (!group) group = c->As<CanvasGroup>();
  }
  if (!isRoot && nested && !nested->enabled()) return;
  int here = groupAbove;
  if (group) {
    out.groups.push_back({group, groupAbove});
    here = static_cast<int>(out.groups.size()) - 1;
  }
  for (const auto& c : g.components())
    if (auto* graphic = c->As<UiGraphic>(); graphic && graphic->enabled() && !graphic->IsDestroyRequested())
      out.graphics.push_back({graphic, here});
  for (const Transform* child : children) PrefetchBytes(&child->gameObject(), 0, sizeof(GameObject));
  for (const Transform* child : children) Walk(child->gameObject(), here, out, false);
}

void WalkCanvas(Canvas& root, GraphicsTree& out) {
  out.groups.clear();
  out.graphics.clear();
  Walk(root.gameObject(), -1, out, true);
}

// The tree's graphics with the state of the groups over each, as their fields are now.
void Resolve(const Canvas& root, const GraphicsTree& tree, std::vector<GroupState>& states,
             std::vector<GraphicEntry>& out) {
  // Groups above the canvas count too (a canvas may sit inside a faded object).
  const Transform* parent = root.transform().parent();
  const GroupState above = parent ? ResolveGroups(*parent) : GroupState{};
  states.clear();
  for (const GraphicsTree::Group& g : tree.groups)  // each after the one above it
    states.push_back((g.above < 0 ? above : states[static_cast<std::size_t>(g.above)]).Under(g.group));
  out.clear();
  for (const GraphicsTree::Graphic& g : tree.graphics)
    out.push_back({g.graphic, g.group < 0 ? above : states[static_cast<std::size_t>(g.group)]});
}

}  // namespace

void CollectGraphics(Canvas& root, std::vector<GraphicEntry>& out) {
  thread_local GraphicsTree tree;  // reused: walking never walks again
  thread_local std::vector<GroupState> states;
  WalkCanvas(root, tree);
  Resolve(root, tree, states, out);
}

const std::vector<GraphicEntry>& KeptGraphics::Of(Canvas& root) {
  const std::uint64_t marks = root.world().layoutMarks();
  if (marks_ != marks) {
    WalkCanvas(root, tree_);
    marks_ = marks;
  }
  Resolve(root, tree_, states_, entries_);
  return entries_;
}

}  // namespace engine
