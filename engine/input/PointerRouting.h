// PointerRouting: the frame's pointer step — who hears a touch, in one written order.
//
// | stage | who                        | hears                                                  |
// |-------|----------------------------|--------------------------------------------------------|
// | 1. UI | the world's EventSystem    | every pointer: press, drag, release, click, enter/exit |
// | 2.    | (the step itself)          | worldTouches() ← the touches that began this frame and |
// |       |                            | did not land on UI that takes the pointer              |
// | 3.    | colliders' press notices   | each of worldTouches(), on the nearest collider        |
// |       | (engine/physics/PointerPress.h)                                                     |
// | later | the app's tap routing      | worldTouches(), read in its Update (step 6 of the frame)|
//
// What the UI takes never reaches the world: a tap on a button over a tappable monster is the
// button's alone.
#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/object/Ref.h"

namespace engine {

class Component;
class World;

class PointerRouting {
 public:
  // The frame loop's pointer step.
  void Run(World& world);
  // The touches that began this frame and that the UI did not take, in the input's order. Set
  // at the pointer step; the same until the next frame's.
  const std::vector<Touch>& worldTouches() const { return worldTouches_; }

  PointerRouting();

 private:
  // Reused from frame to frame, with room for every finger, so a tap allocates nothing.
  std::vector<Touch> worldTouches_, dispatching_;
  std::vector<int> tookByUi_;
  std::vector<Ref<Component>> receivers_;
};

}  // namespace engine
