// QuibboAnimatedTouchInput: scenery that plays an animation when tapped, and is busy while it
// plays: a tap then still raises `onTouch` but starts nothing new.
//
// | the object has         | busy for                                                   |
// |------------------------|------------------------------------------------------------|
// | an animation machine   | the length of the state current after "Animation" + 0.35 s |
// | none                   | customDuration seconds                                     |
#pragma once

#include "core/characters/TouchInput.h"

namespace engine { class Animator; }

namespace quibbo {

class QuibboAnimatedTouchInput : public TouchInput {
 public:
  static constexpr float kAfterAnimation = 0.35f;  // seconds of rest after the animation

  engine::BoundEvent onActivated;
  float customDuration = 2;
  engine::Ref<engine::Animator> stateMachine;  // found at creation; may be absent
  bool isPlaying = false;
  int stateName;  // hash of the state played on activation, "Animation"

  QuibboAnimatedTouchInput();
  void Awake() override;
  void OnTouched() override;
  virtual void OnActivated();
  engine::Routine WaitNextFrame();
};

void RegisterQuibboAnimatedTouchInput(engine::TypeRegistry& registry);

}  // namespace quibbo
