// UFOTouchInput: landing and lights.
#include "app/scenery/UFOTouchInput.h"

#include "core/tween/AlphaTween.h"
#include "core/tween/PositionTween.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Keeps the ship untappable by disabling its collider until MoveShip enables it and sends the ship
// to its pad. Awake gathers the collider, the position tween and the lights that the other methods
// rely on.
void UFOTouchInput::Awake() {
  QuibboAnimatedTouchInput::Awake();
  engine::GameObject& g = gameObject();
  polygonCollider = engine::Ref<engine::PolygonCollider2D>(g.GetComponent<engine::PolygonCollider2D>());
  if (engine::PolygonCollider2D* c = polygonCollider.Get()) c->SetEnabled(false);
  shipPositionTween = engine::Ref<PositionTween>(g.GetComponent<PositionTween>());
  lights.clear();
  for (AlphaTween* light : g.GetComponentsInChildren<AlphaTween>(true)) lights.emplace_back(light);
}

void UFOTouchInput::MoveShip() {
  if (engine::PolygonCollider2D* c = polygonCollider.Get()) c->SetEnabled(true);
  engine::GameObject* target = shipTarget.Get();
  if (!target) return;
  // Moved under the pad before the tween is set up, because both ends are local positions: from is
  // then the present offset from the pad, and zero is the pad itself.
  transform().SetParent(&target->transform(), true);
  if (PositionTween* tween = shipPositionTween.Get()) {
    tween->from = transform().localPosition();
    tween->to = {0, 0, 0};
  }
  // The tween is looked up again when the delay ends, as it may be gone by then.
  StartRoutine("moveShip", kLandAfter, [this] {
    if (PositionTween* tween = shipPositionTween.Get()) tween->PlayForward(true);
  });
}

void UFOTouchInput::SetLghtsIntensity(float value) {
  // Changes just the end value of each light's tween and starts none of them.
  for (const auto& light : lights)
    if (AlphaTween* tween = light.Get()) tween->to = value;
}

void RegisterUFOTouchInput(engine::TypeRegistry& r) {
  r.Component<UFOTouchInput, QuibboAnimatedTouchInput>("UFOTouchInput")
      .Field("shipTarget", &UFOTouchInput::shipTarget)
      .Method("MoveShip", &UFOTouchInput::MoveShip)
      .Method("SetLghtsIntensity", &UFOTouchInput::SetLghtsIntensity);
}

}  // namespace quibbo
