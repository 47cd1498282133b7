// The twinkling star.
#include "core/vfx/LittleStarVfx.h"

#include "core/tween/AlphaTween.h"
#include "core/tween/RotationTween.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"

namespace quibbo {

namespace {
constexpr const char* kDisable = "disable";
}

void LittleStarVfx::Awake() {
  RoutinesBase::Awake();
  alphaTween = gameObject().GetComponent<AlphaTween>();
  rotationTween = gameObject().GetComponentInChildren<RotationTween>(true);
}

void LittleStarVfx::StartVfx() {
  Vfx::StartVfx();
  engine::Random& random = world().random();
  if (alphaTween) {
    alphaTween->to = random.Range(0.4f, 0.8f);
    alphaTween->PlayForward(true);
  }
  if (rotationTween) {
    rotationTween->to = {0, 0, random.Value() > 0.5f ? 360.f : -360.f};
    rotationTween->playbackTime = random.Range(3.f, 8.f);
    rotationTween->PlayForward(true);
  }
  if (sprite) sprite->color = gradient.Evaluate(random.Value());
}

void LittleStarVfx::Disable() {
  if (!gameObject().activeInHierarchy() || !alphaTween) {
    StopRoutine(kDisable, false);
    Vfx::Disable();
    return;
  }
  // A timer dropped with its object (deactivated mid-fade) leaves its name listed for ever and
  // would refuse every later fade: let it go.
  if (auto it = routines.find(kDisable); it != routines.end() && it->second->nested.IsDone())
    StopRoutine(kDisable, false);
  alphaTween->PlayBackward(true);
  const engine::Ref<LittleStarVfx> self(this);
  StartRoutine(kDisable, alphaTween->playbackTime, [self] {
    if (self) self->Vfx::Disable();
  });
}

void LittleStarVfx::RandomizeSize() {
  const float s = world().random().Range(0.4f, 1.f);
  transform().SetLocalScale({s, s, s});
  // The stars share one picture: each asks for it at the full size, which some star will show.
  if (sprite) sprite->growsUpTo = 1 / s;
}

void RegisterLittleStarVfx(engine::TypeRegistry& r) {
  r.Component<LittleStarVfx, Vfx>("LittleStarVfx")
      .Field("sprite", &LittleStarVfx::sprite)
      .Field("gradient", &LittleStarVfx::gradient)
      .Method("RandomizeSize", &LittleStarVfx::RandomizeSize);
}

}  // namespace quibbo
