// Random floaters: the path-replacing routine and the remembered heading.
#include "core/tween/RandomFloaterTween.h"

#include "engine/frame/World.h"
#include "engine/object/Transform.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Keeps an object wandering by swapping in a new curve before the current one ends. The heading
// and `_value` must be set before the routine starts, because its passes build the next curve from
// them. Each position write then refreshes the heading for the next pass.
void RandomFloaterTween::Awake() {
  RoutinesBase::Awake();
  Initialize();
  movementVector = world().random().InsideUnitCircle().Normalized();
  _value = transform().localPosition();
  _StartFloating();
}

// A move from (0, 0, 0) to (0.3, 0.4, 0) is 0.5 long and stores (0.6, 0.8). Moves shorter than
// 0.00001 store a zero heading, which avoids dividing by zero.
void RandomFloaterTween::SetPosition(engine::Vec3 p) {
  BezierPositionTween::SetPosition(p);
  const engine::Vec3 moved = p - previousPosition;
  movementVector = moved.Length() < 0.00001f ? engine::Vec2{} : (moved / moved.Length()).xy();
  previousPosition = p;
}

void RandomFloaterTween::_StartFloating() { StartRoutine("animation", Animation(engine::Ref<RandomFloaterTween>(this))); }

engine::Routine RandomFloaterTween::Animation(engine::Ref<RandomFloaterTween> self) {
  for (;;) {
    // Fetched again after every wait, since the object may be destroyed while the routine is
    // suspended.
    RandomFloaterTween* t = self.Get();
    if (!t) co_return;
    // Measured on the path being replaced, with the control offset as stored.
    const float length = BezierLength(t->from, t->control, t->to, 10);
    t->from = t->_value.xy();
    t->to = t->world().random().InsideUnitCircle() * t->magnitude;
    t->control = t->movementVector * t->magnitude;
    // A larger playbackSpeed means a slower path: length 0.7 at 2 lasts 1.4 s and is replaced
    // after 1.33 s.
    const float duration = length * t->playbackSpeed;
    t->playbackTime = duration;
    t->PlayForward(true);
    co_yield engine::WaitForSeconds{duration * 0.95f};
  }
}

void RegisterRandomFloaterTween(engine::TypeRegistry& r) {
  r.Component<RandomFloaterTween, BezierPositionTween>("RandomFloaterTween")
      .Field("magnitude", &RandomFloaterTween::magnitude)
      .Field("playbackSpeed", &RandomFloaterTween::playbackSpeed)
      .Method("_StartFloating", &RandomFloaterTween::_StartFloating);
}

}  // namespace quibbo
