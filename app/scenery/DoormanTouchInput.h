// DoormanTouchInput: the doorman by the temple, who speaks two lines when tapped — the second
// as soon as the first has ended.
#pragma once

#include <string>

#include "core/characters/QuibboAnimatedTouchInput.h"

namespace quibbo {

class DoormanTouchInput : public QuibboAnimatedTouchInput {
 public:
  std::string clip2;  // audio key of the second line

  void Start() override;
  void PlayClip() override;
};

void RegisterDoormanTouchInput(engine::TypeRegistry& registry);

}  // namespace quibbo
