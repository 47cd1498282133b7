// The guide image: picture and containers, fades, and the guide trail with its stars.
#include "games/tracing/TracingAppBGImage.h"

#include "core/tween/AlphaTween.h"
#include "core/vfx/LittleStarVfx.h"
#include "core/vfx/VfxHolder.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "games/tracing/SplineTrail.h"
#include "games/tracing/TraceSpline.h"
#include "games/tracing/TracingGameScreen.h"

namespace quibbo {

namespace {
constexpr const char* kTrail = "trailAnimation";
constexpr const char* kSpline = "splineAnimation";
constexpr const char* kSpawningStars = "spawningStars";
constexpr const char* kDestroy = "destroy";
constexpr float kAsteroidZ = -0.5f;
constexpr float kFade = 0.2f;
}  // namespace

float TracingAppBGImage::TRAIL_SPEED = 2.1f;

void TracingAppBGImage::Awake() {
  RoutinesBase::Awake();
  if (graphics) graphicsAlpha = graphics->gameObject().GetComponent<AlphaTween>();
  if (linesParent) linesParentTween = linesParent->GetComponent<AlphaTween>();
}

void TracingAppBGImage::Show() {
  if (graphicsAlpha) graphicsAlpha->PlayForward(true);
  ShowRenderers();
}

void TracingAppBGImage::ShowRenderers() {
  if (!linesParentTween) return;
  linesParentTween->DoParse();
  linesParentTween->PlayForward(true);
}

void TracingAppBGImage::HideRenderers() {
  if (!linesParentTween) return;
  linesParentTween->DoParse();
  linesParentTween->PlayBackward(true);
}

void TracingAppBGImage::HideGraphics() {
  if (graphicsAlpha) graphicsAlpha->PlayBackward(true);
}

void TracingAppBGImage::ClearRenderers() {
  if (!linesParent) return;
  for (engine::Transform* child : linesParent->transform().children()) world().Destroy(&child->gameObject());
}

void TracingAppBGImage::Hide() {
  if (graphicsAlpha && graphicsAlpha->_value > 0) graphicsAlpha->PlayBackward(true);
  if (asteroid && asteroid->alpha() > 0) asteroid->Hide(kFade);
  if (linesParentTween && linesParentTween->_value > 0) HideRenderers();
  CancelAnimatedTrail();
  const engine::Ref<TracingAppBGImage> self(this);
  StartRoutine(kDestroy, graphicsAlpha ? graphicsAlpha->playbackTime : 0.f, [self] {
    if (self) self->world().Destroy(&self->gameObject());
  });
}

void TracingAppBGImage::AnimateTrail(std::shared_ptr<TraceSpline> spline, bool repeat, bool resetStars) {
  AnimateTrail(Strokes{std::move(spline)}, repeat, resetStars);
}

void TracingAppBGImage::AnimateTrail(Strokes splines, bool repeat, bool resetStars) {
  if (splines.empty() || IsRoutineActive(kTrail)) return;
  const engine::Ref<TracingAppBGImage> self(this);
  StartRoutine(kTrail, TrailSpline(this, std::move(splines), repeat, resetStars), {}, [self] {
    if (!self) return;
    if (self->asteroid && self->asteroid->lastPlayedForward()) self->asteroid->Hide(kFade);
    self->DisableActiveStars();
    self->CancelRoutine(kSpawningStars);
    self->CancelRoutine(kSpline);
  });
}

void TracingAppBGImage::CancelAnimatedTrail() {
  if (IsRoutineActive(kTrail)) CancelRoutine(kTrail);
  else DisableActiveStars();
}

void TracingAppBGImage::DisableActiveStars() {
  for (const auto& star : starsVfx)
    if (star && star->isActive) star->Disable();
}

void TracingAppBGImage::PlaceAsteroid(const TraceSpline& spline, float delta) {
  if (!asteroid || !tracingGame) return;
  const engine::Vec2 p = tracingGame->GetPointOnSpline(spline, delta);
  asteroid->transform().SetLocalPosition({p.x, p.y, kAsteroidZ});
}

engine::Routine TracingAppBGImage::TrailSpline(engine::Ref<TracingAppBGImage> self, Strokes splines, bool repeat,
                                               bool resetStars) {
  co_yield engine::WaitForSeconds{0.3f};
  if (!self) co_return;
  self->PlaceAsteroid(*splines.front(), 0);
  bool haveStars = false;
  while (self) {
    if (resetStars) {
      self->DisableActiveStars();
      self->starsVfx.clear();  // keeps its room: the passes after the first allocate nothing
    }
    for (const auto& spline : splines) {
      const float duration = spline->splineBezierLength / TRAIL_SPEED;
      if (resetStars || !haveStars) self->StartRoutine(kSpawningStars, SpawnStarsRoutine(self, duration));
      engine::RoutineHandle travel = self->StartRoutine(kSpline, SplineAnimation(self, spline, duration));
      if (travel) co_yield travel;
      if (!self) co_return;
      const float lifetime = self->asteroid && self->asteroid->trail ? self->asteroid->trail->time : 0.f;
      co_yield engine::WaitForSeconds{lifetime + 0.1f};
      if (!self) co_return;
    }
    haveStars = true;
    if (!repeat) co_return;
    co_yield engine::WaitForSeconds{0.5f};
  }
}

engine::Routine TracingAppBGImage::SplineAnimation(engine::Ref<TracingAppBGImage> self,
                                                   std::shared_ptr<TraceSpline> spline, float duration) {
  if (duration < 0.1f) duration = 1;
  float timer = 0;
  if (self->asteroid) self->asteroid->Show(kFade);
  while (self) {
    self->PlaceAsteroid(*spline, timer / duration);
    if (timer == 0 && self->asteroid) self->asteroid->ClearTrail();
    co_yield nullptr;
    if (!self) co_return;
    timer += self->world().time().deltaTime;
    if (timer >= duration) {
      if (self->asteroid) self->asteroid->Hide(kFade);
      co_return;
    }
  }
}

engine::Routine TracingAppBGImage::SpawnStarsRoutine(engine::Ref<TracingAppBGImage> self, float duration) {
  float timer = 0;
  while (self) {
    float stepTimer = 0;
    const float step = self->world().random().Range(0.02f, 0.08f);
    VfxHolder* pool = VfxHolder::instance.Get();
    if (LittleStarVfx* star = pool ? pool->GetVfx<LittleStarVfx>(VfxType::LITTLE_STAR_VFX, 0) : nullptr) {
      const engine::Vec3 at = self->asteroid ? self->asteroid->transform().localPosition() : engine::Vec3{};
      star->StartVfx(&self->transform(), at + engine::Vec3{0, 0, 0.1f}, 0);
      star->RandomizeSize();
      self->starsVfx.emplace_back(star);
    }
    stepTimer += self->world().time().deltaTime;
    co_yield nullptr;
    if (!self) co_return;
    while (stepTimer < step) {
      stepTimer += self->world().time().deltaTime;
      co_yield nullptr;
      if (!self) co_return;
    }
    timer += stepTimer;
    if (timer >= duration) co_return;
  }
}

void RegisterTracingAppBGImage(engine::TypeRegistry& r) {
  r.Component<TracingAppBGImage, RoutinesBase>("TracingAppBGImage")
      .Field("linesParent", &TracingAppBGImage::linesParent)
      .Field("dashLines", &TracingAppBGImage::dashLines)
      .Field("graphics", &TracingAppBGImage::graphics)
      .Field("asteroid", &TracingAppBGImage::asteroid)
      .Field("dashParentTemplate", &TracingAppBGImage::dashParentTemplate)
      .Method("Show", &TracingAppBGImage::Show)
      .Method("Hide", &TracingAppBGImage::Hide)
      .Method("HideGraphics", &TracingAppBGImage::HideGraphics)
      .Method("ShowRenderers", &TracingAppBGImage::ShowRenderers)
      .Method("HideRenderers", &TracingAppBGImage::HideRenderers)
      .Method("ClearRenderers", &TracingAppBGImage::ClearRenderers)
      .Method("CancelAnimatedTrail", &TracingAppBGImage::CancelAnimatedTrail);
}

}  // namespace quibbo
