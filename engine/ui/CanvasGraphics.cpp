// Walking a canvas tree in drawing order.
#include "engine/ui/CanvasGraphics.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace {

void Walk(const GameObject& g, GroupState above, std::vector<GraphicEntry>& out, bool isRoot) {
  // Below an active parent an object is active by its own flag: asking up the chain at every
  // object made the walk grow with depth times size.
  if (isRoot ? !g.activeInHierarchy() : !g.activeSelf()) return;
  if (!isRoot)
    if (const auto* nested = g.GetComponent<Canvas>(); nested && !nested->enabled()) return;
  const GroupState here = above.Under(g.GetComponent<CanvasGroup>());
  for (const auto& c : g.components())
    if (auto* graphic = c->As<UiGraphic>(); graphic && graphic->enabled() && !graphic->IsDestroyRequested())
      out.push_back({graphic, here});
  for (const Transform* child : g.transform().children()) Walk(child->gameObject(), here, out, false);
}

}  // namespace

void CollectGraphics(Canvas& root, std::vector<GraphicEntry>& out) {
  // Groups above the canvas count too (a canvas may sit inside a faded object).
  const Transform* parent = root.transform().parent();
  const GroupState above = parent ? ResolveGroups(*parent) : GroupState{};
  Walk(root.gameObject(), above, out, true);
}

}  // namespace engine
