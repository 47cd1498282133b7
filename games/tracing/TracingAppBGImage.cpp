// The guide image: picture and containers, fades, and the guide trail with its stars.
#include "games/tracing/TracingAppBGImage.h"

#include <algorithm>

#include "core/tween/AlphaTween.h"
#include "core/vfx/LittleStarVfx.h"
#include "core/vfx/VfxHolder.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "games/tracing/SplineTrail.h"
#include "games/tracing/TraceSpline.h"
#include "games/tracing/TracingGameScreen.h"
#include "games/tracing/TracingUtils.h"

namespace quibbo {

namespace {
// Shows and hides a shape's guide image and runs its guide trail, a head that travels along the
// strokes and drops stars. AnimateTrail starts TrailSpline, which for each stroke starts
// SplineAnimation to move the head and, when stars are due, SpawnStarsRoutine beside it; they
// share trailStrokes_ and starsVfx. Lines are recycled through spareLines_, which ReleaseLine
// fills and TakeLine empties. Hide fades the image and then puts it away as a spare, and Reuse
// must switch its parts on before it is shown again.
constexpr const char* kTrail = "trailAnimation";
constexpr const char* kSpline = "splineAnimation";
constexpr const char* kSpawningStars = "spawningStars";
constexpr const char* kPutAway = "putAway";
constexpr float kAsteroidZ = -0.5f;
constexpr float kFade = 0.2f;
// Seconds between the stars the trail drops.
constexpr float kStarStepMin = 0.02f, kStarStepMax = 0.08f;
constexpr int kStarOption = 0;
}  // namespace

// World units per second: a stroke 4.2 long takes 2 seconds.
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
  // TakeLine and ReleaseLine change the lines under the parent between fades, so the tween gathers
  // them anew before it plays.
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

engine::LineRenderer* TracingAppBGImage::TakeLine(engine::Vec3 offset, const std::shared_ptr<engine::Material>& brush) {
  if (!linesParent) return nullptr;
  while (!spareLines_.empty()) {
    engine::LineRenderer* line = spareLines_.back().Get();
    spareLines_.pop_back();
    // A spare destroyed in the meantime leaves an empty reference; it is dropped and the next one
    // tried.
    if (!line) continue;
    line->transform().SetParent(&linesParent->transform(), false);
    // Configured before it is switched on, so the line does not appear with the offset and brush
    // of its last use.
    tracing::Utils::ConfigureLine(*line, offset, brush);
    line->gameObject().SetActive(true);
    return line;
  }
  return tracing::Utils::GetConfiguredLine(linesParent.Get(), offset, brush);
}

void TracingAppBGImage::ReleaseLine(engine::LineRenderer& line) {
  line.gameObject().SetActive(false);
  // Out of linesParent, the line is no longer met by ClearRenderers or gathered by the lines'
  // fade.
  line.transform().SetParent(&transform(), false);
  spareLines_.emplace_back(&line);
}

void TracingAppBGImage::PrepareLines(std::size_t count, std::size_t points,
                                     const std::shared_ptr<engine::Material>& brush) {
  if (!linesParent) return;
  spareLines_.reserve(count);
  // The lines' fade gathers the lines there are as it starts.
  if (linesParentTween) linesParentTween->alphaGroup.reserve(count);
  // All made before any is put aside, so both holders have room for all of them at once.
  std::vector<engine::LineRenderer*> made;
  // Only the shortfall is made: with 4 spares and a count of 10, six lines.
  while (spareLines_.size() + made.size() < count) {
    made.push_back(tracing::Utils::GetConfiguredLine(linesParent.Get(), {}, brush));
    made.back()->positions.reserve(points);
  }
  for (engine::LineRenderer* line : made) ReleaseLine(*line);
}

void TracingAppBGImage::ClearRenderers() {
  if (!linesParent) return;
  const std::vector<engine::Transform*>& children = linesParent->transform().children();
  // From the back: releasing a line takes it out of the list.
  for (std::size_t i = children.size(); i-- > 0;) {
    engine::GameObject& child = children[i]->gameObject();
    if (auto* line = child.GetComponent<engine::LineRenderer>()) ReleaseLine(*line);
    else world().Destroy(&child);
  }
}

void TracingAppBGImage::Hide() {
  if (graphicsAlpha && graphicsAlpha->_value > 0) graphicsAlpha->PlayBackward(true);
  if (asteroid && asteroid->alpha() > 0) asteroid->Hide(kFade);
  if (linesParentTween && linesParentTween->_value > 0) HideRenderers();
  CancelAnimatedTrail();
  const engine::Ref<TracingAppBGImage> self(this);
  // Waits for the length of the picture's fade, or not at all without its tween. The callback
  // holds a Ref instead of a bare pointer, so an image destroyed before then is skipped.
  StartRoutine(kPutAway, graphicsAlpha ? graphicsAlpha->playbackTime : 0.f, [self] {
    if (self) self->PutAway();
  });
}

void TracingAppBGImage::PutAway() {
  ReturnStars();
  // Gives up the shared ownership, so a spare image does not keep old strokes alive.
  trailStrokes_.clear();
  spare_ = true;
  // Its parts, not the image: switching the image off inside Hide's routine would drop the very
  // routine running.
  SetPartsActive(false);
}

void TracingAppBGImage::Reuse() {
  spare_ = false;
  SetPartsActive(true);
  if (graphics) graphics->SetEnabled(true);  // a shape's second stage turns the picture off
}

void TracingAppBGImage::SetPartsActive(bool active) {
  if (graphics) graphics->gameObject().SetActive(active);
  if (dashLines) dashLines->SetActive(active);
  if (linesParent) linesParent->SetActive(active);
  if (asteroid) asteroid->gameObject().SetActive(active);
}

void TracingAppBGImage::TrailRoom::Add(float length) {
  ++strokes;
  longest = std::max(longest, length);
  total += length;
}

// Takes the larger of each figure separately, so the room suffices for either set: {3 strokes,
// longest 4, total 6} covering {2, 5, 7} becomes {3, 5, 7}.
void TracingAppBGImage::TrailRoom::Cover(const TrailRoom& o) {
  strokes = std::max(strokes, o.strokes);
  longest = std::max(longest, o.longest);
  total = std::max(total, o.total);
}

void TracingAppBGImage::PrepareTrail(const TrailRoom& room) {
  // At most one star per kStarStepMin seconds of a pass over a stroke, and the one it begins
  // with. The stars of a pass stay lit until the next pass or the trail's end, and without
  // resetStars those of each stroke's first pass add up.
  const auto stars = [](float length) { return static_cast<std::size_t>(length / TRAIL_SPEED / kStarStepMin); };
  // The 2 per stroke make up for the star a pass begins with and the fraction the cast drops. A
  // total length of 4.3 lasts about 2.05 s, which gives 102 stars; with three strokes 108 are
  // reserved.
  starsVfx.reserve(stars(room.total) + 2 * room.strokes);
  trailStrokes_.reserve(room.strokes);
  const std::size_t onePass = stars(room.longest) + 2;
  if (VfxHolder* pool = VfxHolder::instance.Get()) pool->Prepare(VfxType::LITTLE_STAR_VFX, kStarOption, onePass);
  // The stars stay under the image, lit or not, until it is put away.
  transform().ReserveChildren(transform().children().size() + onePass);
}

void TracingAppBGImage::AnimateTrail(std::shared_ptr<TraceSpline> spline, bool repeat, bool resetStars) {
  // Tested here as well as in the overload, because a running trail reads trailStrokes_ and its
  // strokes must not be replaced under it.
  if (!spline || IsRoutineActive(kTrail)) return;
  trailStrokes_.assign(1, std::move(spline));
  AnimateTrail(trailStrokes_, repeat, resetStars);
}

void TracingAppBGImage::AnimateTrail(const Strokes& splines, bool repeat, bool resetStars) {
  if (splines.empty() || IsRoutineActive(kTrail)) return;
  // The single-stroke overload passes trailStrokes_ itself, which needs no copying.
  if (&splines != &trailStrokes_) trailStrokes_ = splines;
  const engine::Ref<TracingAppBGImage> self(this);
  StartRoutine(kTrail, TrailSpline(this, repeat, resetStars), {}, [self] {
    if (!self) return;
    // A stroke travelled to its end has hidden the head already; this catches a head still showing
    // when the trail is cut short.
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

// Goes through the children instead of starsVfx, because a trail with resetStars empties that list
// at each pass while its earlier stars may still be under the image.
void TracingAppBGImage::ReturnStars() {
  starsVfx.clear();
  const std::vector<engine::Transform*>& children = transform().children();
  // From the back: a star handed back leaves the list.
  for (std::size_t i = children.size(); i-- > 0;)
    if (auto* star = children[i]->gameObject().GetComponent<LittleStarVfx>()) star->ReturnToHolder();
}

void TracingAppBGImage::PlaceAsteroid(const TraceSpline& spline, float delta) {
  if (!asteroid || !tracingGame) return;
  const engine::Vec2 p = tracingGame->GetPointOnSpline(spline, delta);
  asteroid->transform().SetLocalPosition({p.x, p.y, kAsteroidZ});
}

engine::Routine TracingAppBGImage::TrailSpline(engine::Ref<TracingAppBGImage> self, bool repeat, bool resetStars) {
  co_yield engine::WaitForSeconds{0.3f};
  // The image may be destroyed, or put away and its strokes cleared, during any wait, so self is
  // tested again after each one.
  if (!self || self->trailStrokes_.empty()) co_return;
  self->PlaceAsteroid(*self->trailStrokes_.front(), 0);
  bool haveStars = false;
  while (self) {
    if (resetStars) {
      self->DisableActiveStars();
      self->starsVfx.clear();  // keeps its room: the passes after the first allocate nothing
    }
    for (std::size_t k = 0; k < self->trailStrokes_.size(); ++k) {
      // A copy of the shared pointer keeps the stroke alive across the waits below.
      const std::shared_ptr<TraceSpline> spline = self->trailStrokes_[k];
      const float duration = spline->splineBezierLength / TRAIL_SPEED;
      // Without resetStars only the first pass over the strokes drops stars, and they stay lit
      // while later passes repeat the movement.
      if (resetStars || !haveStars) self->StartRoutine(kSpawningStars, SpawnStarsRoutine(self, duration));
      engine::RoutineHandle travel = self->StartRoutine(kSpline, SplineAnimation(self, spline, duration));
      if (travel) co_yield travel;
      if (!self) co_return;
      // Lets the line behind the head fade out before the head moves to another stroke: a lifetime
      // of 0.5 s gives a wait of 0.6 s.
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
  // A very short stroke is slowed to a full second, which also keeps a zero length from dividing
  // by zero below: 0.105 units would last 0.05 s and takes 1 s instead.
  if (duration < 0.1f) duration = 1;
  float timer = 0;
  if (self->asteroid) self->asteroid->Show(kFade);
  while (self) {
    self->PlaceAsteroid(*spline, timer / duration);
    // Cleared once the head stands at the stroke's start, so the jump there draws no line.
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
    const float step = self->world().random().Range(kStarStepMin, kStarStepMax);
    VfxHolder* pool = VfxHolder::instance.Get();
    // Without a holder or a star the step is still waited out, and the next step tries again.
    if (LittleStarVfx* star = pool ? pool->GetVfx<LittleStarVfx>(VfxType::LITTLE_STAR_VFX, kStarOption) : nullptr) {
      const engine::Vec3 at = self->asteroid ? self->asteroid->transform().localPosition() : engine::Vec3{};
      star->StartVfx(&self->transform(), at + engine::Vec3{0, 0, 0.1f}, 0);
      star->RandomizeSize();
      self->starsVfx.emplace_back(star);
    }
    stepTimer += self->world().time().deltaTime;
    co_yield nullptr;
    if (!self) co_return;
    // At 0.016 s a frame, a step of 0.05 s ends after four frames with 0.064 s counted. The timer
    // adds that real time and not the step, so star dropping does not run on past its duration by
    // the sum of the overshoots.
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
