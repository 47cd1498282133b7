// CanvasGroup: alpha and input switches for a whole UI subtree.
//
// Groups nest: going up from an object, the alphas of the enabled groups multiply, and
// interactable / blocksRaycasts hold only when every group says so. A group with
// ignoreParentGroups stops the walk: the groups above it have no say below it.
//
//   blocksRaycasts false  the subtree is transparent to the pointer: whatever lies beneath it
//                         (other UI, or the world) gets the touch
//   interactable false    the subtree still stops the pointer, but nothing in it reacts:
//                         no pointer events, and its controls show their disabled colour
#pragma once

#include "engine/object/Component.h"

namespace engine {

class Transform;
class TypeRegistry;

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  void SetAlpha(float a) { alpha = a; }
  void SetInteractable(bool v) { interactable = v; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts = v; }
};

// What the groups above an object (its own included) make of it.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  // This state one level further down, under `group` (which may be null or disabled).
  GroupState Under(const CanvasGroup* group) const;
};

GroupState ResolveGroups(const Transform& t);

void RegisterCanvasGroup(TypeRegistry& r);

}  // namespace engine
