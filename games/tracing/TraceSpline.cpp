// The stroke's trace points and its dashed-line presentation.
#include "games/tracing/TraceSpline.h"

#include "core/tween/AlphaTween.h"
#include "core/tween/ColorTween.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace quibbo {

namespace {

// Keeps which trace points of a stroke are reached, and drives the fades and colours of its dashed
// line and arrows. Alpha belongs to the alpha tweens and colour to the pointer state, so either
// can change without disturbing the other. Tweens and sprites may be missing; the step that needs
// one is then skipped.
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

void Fade(AlphaTween* tween, bool in, float time) {
  if (!tween) return;
  if (time != 0) {
    tween->playbackTime = time;
    if (in) tween->PlayForward(true);
    else tween->PlayBackward(true);
  } else {
    // The tween is stopped first, so that a fade still running does not write over the alpha set
    // next.
    tween->StopTween(false);
    tween->SetAlpha(in ? 1.f : 0.f);
  }
}

void Tint(engine::SpriteRenderer* sprite, engine::Color color) {
  if (sprite) sprite->color = color;
}

}  // namespace

TraceSpline::TraceSpline(float step_, float splineBezierLength_) : step(step_), splineBezierLength(splineBezierLength_) {}

void TraceSpline::SetStartPointer(engine::GameObject* pointer) {
  startPointer_ = pointer;
  // A null pointer clears the sprite too, so later colour calls skip the arrow.
  startPRenderer = pointer ? pointer->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

void TraceSpline::SetEndPointer(engine::GameObject* pointer) {
  endPointer_ = pointer;
  endPRenderer = pointer ? pointer->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

void TraceSpline::Show(bool pointersState, bool showDashLine, float time) {
  if (showDashLine) Fade(alphaTween.Get(), true, time);
  Fade(startAlphaTween.Get(), true, time);
  Fade(endAlphaTween.Get(), true, time);
  SetPointersColorState(pointersState);
}

void TraceSpline::Hide(float time, bool hideDash) {
  if (hideDash) Fade(alphaTween.Get(), false, time);
  Fade(startAlphaTween.Get(), false, time);
  Fade(endAlphaTween.Get(), false, time);
}

void TraceSpline::SetPointersColorState(bool state) {
  // Colours are written keeping each arrow's alpha, which its fade owns.
  auto paint = [](engine::SpriteRenderer* sprite, engine::Color c) {
    if (sprite) Tint(sprite, {c.r, c.g, c.b, sprite->color.a});
  };
  paint(startPRenderer.Get(), state ? engine::Color{0, 0, 0, 1} : kGrey);
  paint(endPRenderer.Get(), state ? engine::Color{0, 1, 0, 1} : kGrey);
}

void TraceSpline::PlayStartColorTween() {
  if (arrowStartColorTween) arrowStartColorTween->PlayForward(true);
}

void TraceSpline::StopStartColorTween(bool resetColor) {
  if (arrowStartColorTween) arrowStartColorTween->StopTween(false);
  if (resetColor && startPRenderer) {
    const float a = startPRenderer->color.a;
    startPRenderer->color = {kGrey.r, kGrey.g, kGrey.b, a};
  }
}

void TraceSpline::UpdateAlphaTween(engine::GameObject* target) {
  // A filled alphaTween marks the work as done. If the holder has no such tween it stays empty,
  // and a later call tries again.
  if (alphaTween || !dashParent || !target) return;
  alphaTween = dashParent->GetComponent<AlphaTween>();
  if (!alphaTween) return;
  alphaTween->customObjects = {engine::Ref<engine::GameObject>(target)};
  alphaTween->DoParse();
}

void TraceSpline::ResetSplinePoints() {
  for (TracePoint& p : points) p.state = false;
}

int TraceSpline::nextPoint() const {
  // The first gap counts, whatever follows it: states {true, false, true} give 1.
  for (std::size_t i = 0; i < points.size(); ++i)
    if (!points[i].state) return static_cast<int>(i);
  return -1;
}

float TraceSpline::DistanceToTracePoint(int index) const {
  if (index < 0 || index >= static_cast<int>(points.size())) return -1;
  float sum = 0;
  // Adds up the straight segments before the point: points at x 0, 3 and 7 on one line give 0, 3
  // and 7 for indices 0, 1 and 2.
  for (int i = 1; i <= index; ++i) sum += engine::Vec2::Distance(points[static_cast<std::size_t>(i - 1)].position,
                                                           points[static_cast<std::size_t>(i)].position);
  return sum;
}

// Also true for a stroke without points, for which nextPoint() gives −1 as well.
bool TraceSpline::allEmpty() const {
  for (const TracePoint& p : points)
    if (p.state) return false;
  return true;
}

float TraceSpline::dashAlpha() const { return dashLine ? dashLine->startColor.a : 0.f; }

}  // namespace quibbo
