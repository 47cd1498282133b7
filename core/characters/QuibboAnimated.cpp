// QuibboAnimated: idle phase, looks, the extra animation, fading and flying.
#include "core/characters/QuibboAnimated.h"

#include "core/tween/AlphaTween.h"
#include "engine/animation/Animator.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

namespace {
// Drives an idling character through named routines of its base, which refuse a name that is still
// listed. Creation finds the animator and the alpha tween, either of which may be absent, then
// draws phase and look and starts the repeating extra animation. MoveTo leads into Hide, which
// ends in destruction or, for a kept character, in a switch-off that Reuse undoes.
constexpr const char* kAnimation = "animation";
}

void QuibboAnimated::Awake() {
  RoutinesBase::Awake();
  stateMachine = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
  alphaTween = engine::Ref<AlphaTween>(gameObject().GetComponent<AlphaTween>());
  DrawPhaseAndLook();
  if (playExtraAnimation) StartRoutine(kAnimation, Animate());
}

void QuibboAnimated::Renew() {
  // A trigger set but not yet consumed would otherwise start the extra animation straight out of
  // the fresh "Idle".
  if (engine::Animator* animator = stateMachine.Get()) animator->ResetTrigger("play");
  DrawPhaseAndLook();
}

// The listed routines are stopped without their end actions: that of a "putAway" still waiting
// would switch the character off again.
void QuibboAnimated::Reuse() {
  gameObject().SetActive(true);
  // Switching off dropped the routines but left their names listed: a new "fly" or "putAway"
  // would be refused.
  StopAllRoutines(false);
  Renew();
  if (playExtraAnimation) StartRoutine(kAnimation, Animate());
}

// Phase first, then look, both from the world's shared random source. Without an animator the
// phase takes no draw, which shifts the draws that follow.
void QuibboAnimated::DrawPhaseAndLook() {
  engine::Random& random = world().random();
  if (engine::Animator* animator = stateMachine.Get())
    animator->Play(engine::Animator::StringToHash("Idle"), 0, random.Value());
  if (assignRandom) parts.AssignIndex(random.Range(0, parts.VariantCount()));
}

void QuibboAnimated::PlayAnimation() {
  if (engine::Animator* animator = stateMachine.Get()) animator->SetTrigger("play");
}

void QuibboAnimated::Show() {
  if (AlphaTween* tween = alphaTween.Get()) tween->PlayForward(true);
}

void QuibboAnimated::Hide(float offset) {
  if (offset != 0) {
    // While this wait is listed a second one is refused: Hide(1) followed at once by Hide(3) still
    // fades after 1 second.
    StartRoutine("destroy", offset, [this] { Hide(0); });
    return;
  }
  // Stays 0 without a tween, so the character then goes with no fade.
  float fade = 0;
  if (AlphaTween* tween = alphaTween.Get()) {
    tween->PlayBackward(true);
    fade = tween->playbackTime;
  }
  if (!putAwayWhenHidden) {
    world().Destroy(&gameObject(), fade);
    return;
  }
  // The Ref is tested when the fade ends, so the action does nothing for a character already gone.
  const engine::Ref<QuibboAnimated> self(this);
  StartRoutine("putAway", fade, [self] {
    if (self) self->gameObject().SetActive(false);
  });
}

void QuibboAnimated::MoveTo(engine::Ref<engine::GameObject> target) {
  StartRoutine("fly", MoveTo(transform().position(), target));
  // The fade starts after 1 of the 1.2 seconds of flight, so it overlaps about the last 0.2.
  Hide(1);
}

engine::Routine QuibboAnimated::Animate() {
  for (;;) {
    // The wait comes first, so no extra animation plays right at the start; each round draws a new
    // gap.
    co_yield engine::WaitForSeconds{world().random().Range(3.5f, 7.f)};
    PlayAnimation();
  }
}

engine::Routine QuibboAnimated::MoveTo(engine::Vec3 from, engine::Ref<engine::GameObject> target) {
  float timer = 0;
  while (timer < kFlySeconds) {
    // Read anew each frame, so a moving target is followed: at 0.6 s the character is halfway
    // between its start and where the target is now. If the target goes, it stays put while the
    // time runs out.
    if (engine::GameObject* to = target.Get())
      transform().SetPosition(engine::Vec3::Lerp(from, to->transform().position(), timer / kFlySeconds));
    co_yield nullptr;
    timer += world().time().deltaTime;
  }
}

void RegisterQuibboAnimated(engine::TypeRegistry& r) {
  r.Component<QuibboAnimated, RoutinesBase>("QuibboAnimated")
      .Field("parts", &QuibboAnimated::parts)
      .Field("assignRandom", &QuibboAnimated::assignRandom)
      .Field("playExtraAnimation", &QuibboAnimated::playExtraAnimation)
      .Method("PlayAnimation", &QuibboAnimated::PlayAnimation)
      .Method("Show", &QuibboAnimated::Show)
      .Method("Hide", &QuibboAnimated::Hide)
      .Method("MoveTo", static_cast<void (QuibboAnimated::*)(engine::Ref<engine::GameObject>)>(&QuibboAnimated::MoveTo));
}

}  // namespace quibbo
