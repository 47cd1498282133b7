// CanvasGroup: combining nested groups.
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace engine {

GroupState GroupState::Under(const CanvasGroup* g) const {
  // A missing or disabled group changes nothing, so callers can pass one on unchecked.
  if (!g || !g->enabled()) return *this;
  if (g->ignoreParentGroups) return {Clamp01(g->alpha), g->interactable, g->blocksRaycasts};
  // Alpha 0.5 under a state of 0.5 gives 0.25. Each alpha is clamped first, so a group set to 3
  // counts as 1 and cannot brighten a faded parent.
  return {alpha * Clamp01(g->alpha), interactable && g->interactable, blocksRaycasts && g->blocksRaycasts};
}

GroupState ResolveGroups(const Transform& t) {
  // Found bottom-up, applied top-down (the groups above first), so ignoreParentGroups resets
  // what lies above it.
  for (const Transform* at = &t; at; at = at->parent()) {
    const auto* g = at->gameObject().GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    // Nothing above can matter here, so the recursion ends and the group is applied to the default
    // state. Otherwise the next line resolves everything from the parent up first and then applies
    // this group to it.
    if (g->ignoreParentGroups || !at->parent()) return GroupState{}.Under(g);
    return ResolveGroups(*at->parent()).Under(g);
  }
  return GroupState{};
}

void RegisterCanvasGroup(TypeRegistry& r) {
  r.Component<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups)
      .Method("SetAlpha", &CanvasGroup::SetAlpha)
      .Method("SetInteractable", &CanvasGroup::SetInteractable)
      .Method("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

}  // namespace engine
