// CanvasLayout: one root canvas's fitters and groups, applied top-down (a parent's layout before
// its children's), but only when something they read has changed since their last pass.
//
// What a pass reads is either marked on the transforms (Transform::MarkLayoutDirty: rectangles,
// children added, removed or re-ordered, activation, components added, enabled, disabled or
// destroyed) or held in fields written directly by scene data, animation bindings and game code
// (fitters', groups' and layout elements' fields, and what a graphic's preferred size follows:
// its sprite, text or texture, and for images the canvas scaler's reference pixels per unit). Of
// the latter the pass keeps every value it may have read, and the next frame compares them. A
// pass that itself changed something runs again the next time, so a tree that takes more than
// one pass to settle gets them, just as with a pass every frame.
#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/ui/LayoutInputs.h"

namespace engine {

class Component;
class GameObject;
class RectTransform;

class CanvasLayout {
 public:
  // Lays out `root`'s subtree if anything it reads changed since the last call.
  void Update(RectTransform& root);
  // Lays out `root`'s subtree now; with `watch`, records there what the pass may read.
  static void Pass(GameObject& root, CanvasLayout* watch);

 private:
  static void PassBelow(GameObject& g, CanvasLayout* watch);
  bool WatchedChanged() const;
  void Watch(Component& source);
  // What the size of `g` as a layout sees it comes from: its layout element, group and graphics.
  void WatchSizeSources(const GameObject& g);

  struct Watched {
    Ref<Component> source;
    LayoutInputs inputs;
  };
  std::vector<Watched> watched_;  // refilled by each pass, its memory kept
};

}  // namespace engine
