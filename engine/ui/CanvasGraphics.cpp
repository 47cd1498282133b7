// Walking a canvas tree in drawing order.
#include "engine/ui/CanvasGraphics.h"

#include "engine/base/Prefetch.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace {

// A canvas's objects and components lie all over the heap: walked one after another, each would
// wait on memory in turn. Each object asks ahead for its components, and for its children one
// step at a time: their transforms first, their objects once the transforms have come.
void Walk(const GameObject& g, GroupState above, std::vector<GraphicEntry>& out, bool isRoot) {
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
  const GroupState here = above.Under(group);
  for (const auto& c : g.components())
    if (auto* graphic = c->As<UiGraphic>(); graphic && graphic->enabled() && !graphic->IsDestroyRequested())
      out.push_back({graphic, here});
  for (const Transform* child : children) PrefetchBytes(&child->gameObject(), 0, sizeof(GameObject));
  for (const Transform* child : children) Walk(child->gameObject(), here, out, false);
}

}  // namespace

void CollectGraphics(Canvas& root, std::vector<GraphicEntry>& out) {
  // Groups above the canvas count too (a canvas may sit inside a faded object).
  const Transform* parent = root.transform().parent();
  const GroupState above = parent ? ResolveGroups(*parent) : GroupState{};
  Walk(root.gameObject(), above, out, true);
}

}  // namespace engine
