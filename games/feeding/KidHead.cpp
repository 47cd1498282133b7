// A kid's blink, glance and smile.
#include "games/feeding/KidHead.h"

#include "core/tween/PositionTween.h"
#include "core/tween/ScaleTween.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "games/feeding/KidMouth.h"

namespace quibbo {

namespace {
constexpr const char* kBlinking = "blinking";
constexpr float kBlinkGapMin = 1.2f, kBlinkGapMax = 4.f;  // seconds
}  // namespace

void KidHead::Awake() {
  RoutinesBase::Awake();
  mouth = gameObject().GetComponentInChildren<KidMouth>(true);
}

void KidHead::StartBlinking() { StartRoutine(kBlinking, BlinkingRoutine(this), {}, {}); }

void KidHead::StopBlinking() { StopRoutine(kBlinking, false); }

engine::Routine KidHead::BlinkingRoutine(engine::Ref<KidHead> self) {
  // The Ref is tested again after each wait, so the loop ends by itself once the head is gone.
  // Without eyes it keeps drawing gaps and waiting but plays nothing.
  while (self) {
    if (ScaleTween* e = self->eyes.Get()) e->PlayForward(true);
    co_yield engine::WaitForSeconds{self->world().random().Range(kBlinkGapMin, kBlinkGapMax)};
  }
}

void KidHead::EyesPointAt(engine::GameObject* target) {
  PositionTween* p = pupils.Get();
  if (!target || !p) return;
  // Normalized, so that only the direction to the target counts and not its distance. An offset of
  // (3, 4, 0) becomes (0.6, 0.8, 0), and with a travel of 0.08 the pupils aim for (0.048, 0.064,
  // 0).
  const engine::Vec3 toward = (target->transform().position() - p->transform().position()).Normalized();
  p->to = {toward.x * maxPupilTravelDistance, toward.y * maxPupilTravelDistance, 0};
  p->PlayForward(true);
}

// True while the glance tween plays. The feeding screen asks this through KidController, so that a
// kid already glancing is passed over for the next glance.
bool KidHead::EyesPointing() const { return pupils && pupils->isPlaying; }

void KidHead::Smile() {
  if (KidMouth* m = mouth.Get()) m->Smile();
}

void RegisterKidHead(engine::TypeRegistry& r) {
  r.Component<KidHead, RoutinesBase>("KidHead")
      .Field("eyes", &KidHead::eyes)
      .Field("pupils", &KidHead::pupils)
      .Field("maxPupilTravelDistance", &KidHead::maxPupilTravelDistance)
      .Method("StartBlinking", &KidHead::StartBlinking)
      .Method("StopBlinking", &KidHead::StopBlinking)
      .Method("Smile", &KidHead::Smile);
}

}  // namespace quibbo
