// The twitching character effect.
#include "core/vfx/QuibboVfx.h"

#include "core/tween/BezierPositionTween.h"
#include "core/tween/RotationTween.h"
#include "core/util/Utils.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace quibbo {

namespace {
// Runs a character effect on named routines: one twitches it at random intervals for as long as it
// is shown, one moves it towards a target, and one disables it when the flight time is up.
// MoveTo() starts the last two together, and both take their length from the same constant, so the
// effect disappears as the flight ends. The names are the keys by which a routine is started and
// stopped.
constexpr const char* kShake = "shake";
constexpr const char* kFly = "fly";
constexpr const char* kHide = "hide";
constexpr float kFlightSeconds = 1;
}  // namespace

void QuibboVfx::Initialize(VfxHolder& pool) {
  Vfx::Initialize(pool);
  rotationTween = gameObject().GetComponent<RotationTween>();
  bezierPositionTween = gameObject().GetComponent<BezierPositionTween>();
  sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (rotationTween) rotationTween->Initialize();
}

void QuibboVfx::StartVfx() {
  Vfx::StartVfx();
  if (sprite && !sprites.list.empty()) sprite->sprite = Utils::Random(sprites.list);
  // Started after the base call, which activates the object the routine belongs to.
  StartRoutine(kShake, Shake(this));
}

engine::Routine QuibboVfx::Shake(engine::Ref<QuibboVfx> self) {
  while (self) {
    co_yield engine::WaitForSeconds{self->world().random().Range(1.5f, 4.5f)};
    // The effect may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (!self) co_return;
    if (self->rotationTween) self->rotationTween->PlayForward(true);
  }
}

void QuibboVfx::Disable() {
  Vfx::Disable();
  StopRoutine(kShake, false);
}

void QuibboVfx::MoveTo(engine::Transform* target) {
  if (!target) return;
  // The start point is the world position at the moment of the call; Fly() interpolates from it
  // rather than from the current position.
  StartRoutine(kFly, Fly(this, transform().position(), target));
  const engine::Ref<QuibboVfx> self(this);
  StartRoutine(kHide, kFlightSeconds, [self] {
    if (self) self->Disable();
  });
}

void QuibboVfx::MoveToObject(engine::GameObject* target) {
  if (target) MoveTo(&target->transform());
}

engine::Routine QuibboVfx::Fly(engine::Ref<QuibboVfx> self, engine::Vec3 start, engine::Ref<engine::Transform> target) {
  float elapsed = 0;
  // Holds the last known target position, so the flight carries on to that point if the target is
  // destroyed on the way.
  engine::Vec3 end = target ? target->position() : start;
  while (self) {
    co_yield nullptr;
    if (!self) co_return;
    elapsed += self->world().time().deltaTime;
    // Ends before writing a position: with frames of 0.25 s the effect is placed at 0.25, 0.5 and
    // 0.75 of the way, and the fourth frame returns.
    if (elapsed >= kFlightSeconds) co_return;
    if (target) end = target->position();  // it may move during the flight
    self->transform().SetPosition(engine::Vec3::Lerp(start, end, elapsed / kFlightSeconds));
  }
}

void RegisterQuibboVfx(engine::TypeRegistry& r) {
  // The registered name "MoveTo" leads to MoveToObject(), so callers by name pass a game object,
  // not a transform.
  r.Component<QuibboVfx, Vfx>("QuibboVfx")
      .Field("sprites", &QuibboVfx::sprites)
      .Method("MoveTo", &QuibboVfx::MoveToObject);
}

}  // namespace quibbo
