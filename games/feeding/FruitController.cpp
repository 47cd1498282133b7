// One food: its drag with a lag, the glide home, the eat and the deal.
#include "games/feeding/FruitController.h"

#include "core/tween/AlphaTween.h"
#include "core/tween/PositionTween.h"
#include "core/tween/ScaleTween.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/registry/TypeRegistry.h"
#include "games/feeding/MatchingMinigameScreen.h"

namespace quibbo {

namespace {
// Moves a food by one of two means: while it is held, Update carries it along straight legs toward
// the pointer; once released, a position tween takes it to `origin`. The `isFollowing_` flag
// decides which is at work, so Follow sets it and both Return and Eaten clear it. The screen
// supplies the pointer through Initialize, and MarkOrigin must have stored a home before Return
// can lead there. Many calls return the food itself so that they can be chained.
constexpr float kFollowDepth = 1;         // where a held food stands, world z
constexpr float kLegRestartDistance = 0.1f;  // world units the pointer may wander before a new leg
constexpr float kFadeSeconds = 0.3f;
}  // namespace

void FruitController::Awake() {
  RoutinesBase::Awake();
  positionTween = gameObject().GetComponent<PositionTween>();
  scaleTween = gameObject().GetComponent<ScaleTween>();
  alphaTween = gameObject().GetComponent<AlphaTween>();
  _collider = gameObject().GetComponent<engine::Collider2D>();
}

void FruitController::Update() {
  if (!isFollowing_) return;
  const engine::Vec3 pointer = appController ? appController->pointerPosition() : engine::Vec3{};
  const engine::Vec3 here = transform().position();
  // The pointer borrows the food's own depth here. A food picked up at z 0 is 1 away from the
  // target's depth, so its leg restarts on the first update; after that both stand at z 1 and only
  // x and y count.
  if ((engine::Vec3{pointer.x, pointer.y, here.z} - cachedTargetPosition).Length() > kLegRestartDistance) Follow();
  timer += world().time().deltaTime;
  // A leg of no length is already over (and must not divide by zero).
  const float t = followTime > 0 ? engine::Clamp01(timer / followTime) : 1.f;
  // Measured from the leg's fixed start, which keeps the speed even: 1.5 units at speed 3 last 0.5
  // s, so 0.25 s in, the food is halfway.
  transform().SetPosition(engine::Vec3::Lerp(cachedPosition, cachedTargetPosition, t));
}

FruitController* FruitController::Initialize(MatchingMinigameScreen* screen) {
  appController = screen;
  return this;
}

FruitController* FruitController::MarkOrigin() {
  origin = transform().position();
  return this;
}

FruitController* FruitController::SetActive(bool state) {
  gameObject().SetActive(state);
  return this;
}

FruitController* FruitController::Grabbed() {
  SetShadow(false);
  // Off while held; Release or ResetFruit turns it on again.
  SetColliderEnabled(false);
  if (scaleTween) scaleTween->PlayForward(true);
  return this;
}

FruitController* FruitController::Follow() {
  isFollowing_ = true;
  const engine::Vec3 here = transform().position();
  const engine::Vec3 pointer = appController ? appController->pointerPosition() : engine::Vec3{};
  // The start is moved to the held depth as well, so the food jumps there at once and the leg's
  // length is measured in x and y alone.
  cachedPosition = {here.x, here.y, kFollowDepth};
  cachedTargetPosition = {pointer.x, pointer.y, kFollowDepth};
  timer = 0;
  followTime = travelSpeed > 0 ? (cachedTargetPosition - cachedPosition).Length() / travelSpeed : 0;
  return this;
}

FruitController* FruitController::Release() {
  Return();
  SetShadow(true);
  SetColliderEnabled(true);
  if (scaleTween) scaleTween->PlayBackward(true);
  return this;
}

FruitController* FruitController::Return() {
  // Cleared first, or Update would go on setting the position against the tween.
  isFollowing_ = false;
  if (!positionTween) return this;
  positionTween->from = transform().position();
  positionTween->to = origin;
  const float distance = (positionTween->to - positionTween->from).Length();
  // Set anew for each glide, since the drop point varies: 6 units at speed 3 take 2 s. A speed of
  // zero or less gives a duration of 0.
  positionTween->playbackTime = travelSpeed > 0 ? distance / travelSpeed : 0;
  positionTween->PlayForward(true);
  return this;
}

FruitController* FruitController::Eaten() {
  if (scaleTween) scaleTween->PlayBackward(true);
  // The shadow is not touched here; it is already hidden if Grabbed came first.
  SetColliderEnabled(false);
  Hide(kFadeSeconds);
  isFollowing_ = false;
  return this;
}

void FruitController::Show(float time) {
  if (!alphaTween) return;
  // Only an exact 0 skips the tween; another value becomes its duration.
  if (time == 0) {
    alphaTween->SetAlpha(1);
    return;
  }
  alphaTween->playbackTime = time;
  alphaTween->PlayForward(true);
}

void FruitController::Hide(float time) {
  if (!alphaTween) return;
  if (time == 0) {
    alphaTween->SetAlpha(0);
    return;
  }
  alphaTween->playbackTime = time;
  alphaTween->PlayBackward(true);
}

void FruitController::ResetFruit() {
  gameObject().SetActive(true);
  SetColliderEnabled(true);
  // Eaten left it hidden; a food dealt again stands on its shadow like the others.
  SetShadow(true);
  Show(kFadeSeconds);
  // Takes the present position as home, so the food must be moved to its new place before
  // ResetFruit is called.
  MarkOrigin();
}

void FruitController::SetShadow(bool state) {
  if (auto* s = shadowGO.Get()) s->SetActive(state);
}

void FruitController::SetColliderEnabled(bool state) {
  if (auto* c = _collider.Get()) c->SetEnabled(state);
}

void RegisterFruitController(engine::TypeRegistry& r) {
  r.Component<FruitController, RoutinesBase>("FruitController")
      .Field("travelSpeed", &FruitController::travelSpeed)
      .Field("id", &FruitController::id)
      .Field("shadowGO", &FruitController::shadowGO)
      .Method("SetActive", &FruitController::SetActive)
      .Method("SetShadow", &FruitController::SetShadow)
      .Method("ResetFruit", &FruitController::ResetFruit);
}

}  // namespace quibbo
