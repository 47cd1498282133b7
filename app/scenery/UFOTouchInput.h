// UFOTouchInput: the UFO, which cannot be tapped while it hovers; MoveShip (bound in the scene)
// lands it on its pad, and from then on a tap plays its animation and sound. Its lights are the
// alpha tweens in its hierarchy; SetLghtsIntensity sets how bright they blink.
#pragma once

#include <vector>

#include "core/characters/QuibboAnimatedTouchInput.h"

namespace engine { class PolygonCollider2D; }

namespace quibbo {

class AlphaTween;
class PositionTween;

class UFOTouchInput : public QuibboAnimatedTouchInput {
 public:
  static constexpr float kLandAfter = 0.65f;

  engine::Ref<engine::GameObject> shipTarget;
  engine::Ref<engine::PolygonCollider2D> polygonCollider;  // found at creation, off until it lands
  engine::Ref<PositionTween> shipPositionTween;            // found at creation
  std::vector<engine::Ref<AlphaTween>> lights;             // found at creation

  void Awake() override;
  void MoveShip();
  void SetLghtsIntensity(float value);
};

void RegisterUFOTouchInput(engine::TypeRegistry& registry);

}  // namespace quibbo
