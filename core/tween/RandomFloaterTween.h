// RandomFloaterTween: endless random wandering around the parent's origin. Its routine
// "animation" keeps replacing the path: each new curve starts where the object is, leaves in the
// direction of the last movement (control = movementVector × magnitude) and ends at a random
// point within `magnitude`; it is replaced at 95 % of its duration, so the object never stops.
// A path's duration is the previous path's length (10 chords) × playbackSpeed; the first path of
// a floater whose end points are all zero lasts 0 s and ends in the next frame.
//
// It floats from its creation until its object is destroyed or deactivated; the routine is not
// restarted when the object is active again.
#pragma once

#include "core/tween/BezierPositionTween.h"

namespace quibbo {

class RandomFloaterTween : public BezierPositionTween {
 public:
  float magnitude = 0.35f;
  float playbackSpeed = 1;
  engine::Vec2 movementVector{};  // unit vector of the last movement
  engine::Vec3 previousPosition{};

  // The creation step, in place of the engine's: the routine table, Initialize(), a random
  // heading, `_value` <- the local position, then the floating starts.
  void Awake() override;

  bool displayValues() const override { return false; }
  // Moves, then remembers the direction moved in.
  void SetPosition(engine::Vec3 position) override;
  // Starts the named routine "animation".
  void _StartFloating();

 private:
  static engine::Routine Animation(engine::Ref<RandomFloaterTween> self);
};

void RegisterRandomFloaterTween(engine::TypeRegistry& registry);

}  // namespace quibbo
