// ScreenDrawer: a component that draws over the world in screen space after every camera has
// drawn — the UI canvas derives from it. Drawers are found on active objects each frame and drawn
// in order of screenOrder() (lower first), then hierarchy order. The global light does not
// touch them.
#pragma once

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class DrawList;

class ScreenDrawer : public Component {
 public:
  virtual int screenOrder() const { return 0; }
  // `list.mapping` maps screen pixels (origin bottom left, y up) to the target; `screenSize`
  // is the target's size in pixels.
  virtual void DrawScreen(DrawList& list, Vec2 screenSize) = 0;
};

}  // namespace engine
