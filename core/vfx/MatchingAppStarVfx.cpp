// The flying reward star.
#include "core/vfx/MatchingAppStarVfx.h"

#include "core/tween/AlphaTween.h"
#include "core/tween/BezierPositionTween.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

namespace {
// Flies a pooled star along a curve while it fades in, then holds it until Hide() plays the fade
// backwards and this routine waits out the fade's playback time before calling Disable().
// Initialize() has to run first, because it finds the two tweens that StartVfx() and Hide() drive;
// where one is missing, its part is skipped.
engine::Routine DisableAfter(engine::Ref<MatchingAppStarVfx> star, float seconds) {
  co_yield engine::WaitForSeconds{seconds};
  if (star) star->Disable();
}
}  // namespace

void MatchingAppStarVfx::Initialize(VfxHolder& pool) {
  Vfx::Initialize(pool);
  bezierPositionTween = gameObject().GetComponent<BezierPositionTween>();
  alphaTween = gameObject().GetComponent<AlphaTween>();
  // The copy may never have been active, so its tweens may not have set themselves up.
  if (bezierPositionTween) bezierPositionTween->Initialize();
  if (alphaTween) alphaTween->Initialize();
}

void MatchingAppStarVfx::StartVfx(engine::Transform* target, engine::Vec3 offset, engine::Vec3 to) {
  transform().SetParent(target, true);
  transform().SetLocalScale({1, 1, 1});
  transform().SetLocalPosition(offset);
  if (bezierPositionTween) {
    bezierPositionTween->from = offset.xy();
    // The bend starts from half the offset plus a random push of up to 2 units: an offset of (4,
    // 2) centres it on (2, 1).
    bezierPositionTween->control = (offset * 0.5f + world().random().InsideUnitSphere() * 2).xy();
    bezierPositionTween->to = to.xy();
    bezierPositionTween->PlayForward(true);
  }
  if (alphaTween) alphaTween->PlayForward(true);
  // Comes last, so the object is shown only once its parent, position and tween range are set.
  Vfx::StartVfx();
}

void MatchingAppStarVfx::Hide() {
  if (!alphaTween) {
    Disable();  // nothing to fade: back to the pool at once
    return;
  }
  alphaTween->PlayBackward(true);
  if (gameObject().activeInHierarchy()) StartCoroutine(DisableAfter(this, alphaTween->playbackTime));
}

void RegisterMatchingAppStarVfx(engine::TypeRegistry& r) {
  r.Component<MatchingAppStarVfx, Vfx>("MatchingAppStarVfx").Method("Hide", &MatchingAppStarVfx::Hide);
}

}  // namespace quibbo
