// TreeTopTouchInput: the next colour.
#include "app/scenery/TreeTopTouchInput.h"

#include <algorithm>

#include "core/tween/ColorTween.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Picks the next gradient and fades from its first colour to its last, then plays the clip, which
// sounds even when there is nothing to fade.
void TreeTopTouchInput::OnTouched() {
  if (!OnOwnScreen()) return;
  TouchInput::OnTouched();
  // Raised to at least 0 before the unsigned cast; with two gradients, the values 1, 2, 3 pick
  // entries 1, 0, 1.
  currentIndex = std::max(0, currentIndex + 1);
  ColorTween* tween = colorTween.Get();
  if (tween && !gradients.empty()) {
    const engine::Gradient& g = gradients[static_cast<std::size_t>(currentIndex) % gradients.size()];
    tween->from = g.Evaluate(0);
    tween->to = g.Evaluate(1);
    tween->PlayForward(true);
  }
  PlayClip();
}

void RegisterTreeTopTouchInput(engine::TypeRegistry& r) {
  r.Component<TreeTopTouchInput, TouchInput>("TreeTopTouchInput")
      .Field("gradients", &TreeTopTouchInput::gradients)
      .Field("colorTween", &TreeTopTouchInput::colorTween)
      .Field("currentIndex", &TreeTopTouchInput::currentIndex);
}

}  // namespace quibbo
