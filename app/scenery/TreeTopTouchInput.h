// TreeTopTouchInput: the tree's crown, which changes colour at every tap, fading along the next
// of its gradients, round and round.
#pragma once

#include <vector>

#include "core/characters/TouchInput.h"
#include "engine/render/Gradient.h"

namespace quibbo {

class ColorTween;

class TreeTopTouchInput : public TouchInput {
 public:
  std::vector<engine::Gradient> gradients;
  engine::Ref<ColorTween> colorTween;
  int currentIndex = 0;

  void OnTouched() override;
};

void RegisterTreeTopTouchInput(engine::TypeRegistry& registry);

}  // namespace quibbo
