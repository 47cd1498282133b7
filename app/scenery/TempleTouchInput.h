// TempleTouchInput: the temple, which answers a tap with its day or its night reaction, as the
// menu's driver says the sky is.
#pragma once

#include "core/characters/QuibboAnimatedTouchInput.h"

namespace quibbo {

class TempleTouchInput : public QuibboAnimatedTouchInput {
 public:
  engine::BoundEvent onDay;
  engine::BoundEvent onNight;

  void OnActivated() override;
};

void RegisterTempleTouchInput(engine::TypeRegistry& registry);

}  // namespace quibbo
