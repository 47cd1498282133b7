// The judgement of the finger against the current stroke: touch-down, move and touch-up, the
// intersections of a move with the trace circles, and failing.
#include <algorithm>

#include "core/audio/AudioHolder.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "games/tracing/TraceSpline.h"
#include "games/tracing/TracingAppBGImage.h"
#include "games/tracing/TracingGameScreen.h"
#include "games/tracing/TracingUtils.h"

namespace quibbo {

namespace {

// How far along the chain of trace points from the first a touch-down may land.
constexpr float kStartSlack = 0.45f;
constexpr float kOnSegment = 0.001f;

bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

bool IsZero(engine::Vec2 v) { return v.x == 0 && v.y == 0; }

}  // namespace

void TracingGameScreen::StartDraw(engine::Vec2 position) {
  TraceSpline* stroke = currentSpline_.get();
  if (!stroke || !isGameGoing) return;
  isDrawing = true;
  justFinishedSpline = false;
  lastPosition = position;
  AddRenderer(position);
  GetIntersections(lastPosition, position, *stroke, hits_);
  const bool accepted =
      !hits_.empty() && (Contains(hits_, 0) || stroke->DistanceToTracePoint(hits_.front()) <= kStartSlack);
  if (accepted) {
    for (int i = 0; i <= hits_.front(); ++i) SetPoint(*stroke, i, true);
    failBuffer = stroke->step;
  } else {
    AddFailLine({0, 0}, {errorSpace, errorSpace});
  }
  // A dot is completed by touching it. The stroke may have changed with a reset above.
  if (currentSpline_ && currentSpline_->nextPoint() < 0) SplineFinished(position);
}

void TracingGameScreen::ContinueDraw(engine::Vec2 position) {
  if (!isDrawing || !currentSpline_ || !isGameGoing) return;
  if (engine::Vec2::Distance(lastPosition, position) < newPointDistance) return;
  JudgeMove(lastPosition, position);
  lastPosition = position;
}

void TracingGameScreen::JudgeMove(engine::Vec2 from, engine::Vec2 to) {
  lastHits_.clear();
  if (justFinishedSpline && lastSpline_) {
    GetIntersections(from, to, *lastSpline_, lastHits_);
    if (lastHits_.empty()) {
      justFinishedSpline = false;
      AddRenderer(to);
    }
  }
  // Still over the stroke just completed: finishing it to its end is no failure (below).
  const bool overFinishedStroke = justFinishedSpline;

  GetIntersections(from, to, *currentSpline_, hits_);
  int advanced = 0;
  for (std::size_t i = 0, n = hits_.size(); i < n; ++i) {
    const int next = currentSpline_->nextPoint();
    if (next < 0) {
      SplineFinished(to);
      break;
    }
    if (Contains(hits_, next)) {
      SetPoint(*currentSpline_, next, true);
      failBuffer = currentSpline_->step * 2.2f;
      ++advanced;
    }
  }
  AddRendererPoint({to.x, to.y, 0});

  // The stroke may have changed (or the stage ended) inside SplineFinished.
  TraceSpline* stroke = currentSpline_.get();
  if (!stroke || !isGameGoing) return;
  const int next = stroke->nextPoint();
  if (next < 0 || overFinishedStroke) return;
  const engine::Vec2 target = stroke->points[static_cast<std::size_t>(next)].position;
  const float dL = engine::Vec2::Distance(from, target);
  const float dP = engine::Vec2::Distance(to, target);
  const bool touching = !lastHits_.empty() || !hits_.empty();
  if (advanced == 0 && !(dL > dP && touching)) failBuffer -= engine::Vec2::Distance(from, to);
  if (failBuffer <= 0) AddFailLine(from, to);
}

void TracingGameScreen::EndDraw() {
  if (!isDrawing || !isGameGoing) return;
  // A lift in the middle of a stroke fails it. Lifting right after completing the stroke before —
  // still over it, or before reaching anything of this one — breaks nothing off: lifting between
  // the strokes of a letter is what children do.
  const TraceSpline* stroke = currentSpline_.get();
  if (stroke && stroke->nextPoint() >= 0 && !justFinishedSpline && !stroke->allEmpty())
    AddFailLine({0, 0}, {errorSpace, errorSpace});
  justFinishedSpline = false;
}

void TracingGameScreen::GetIntersections(engine::Vec2 from, engine::Vec2 to, const TraceSpline& spline,
                                         std::vector<int>& out) const {
  out.clear();
  if (!isGameGoing) return;
  for (std::size_t i = 0; i < spline.points.size(); ++i) {
    const TracePoint& p = spline.points[i];
    engine::Vec2 a, b;
    const int found = tracing::Utils::FindLineCircleIntersections(p.position, p.radius, from, to, a, b);
    const bool hit = (found > 0 && tracing::Utils::PointOnLine2D(a, from, to, kOnSegment)) ||
                     (found > 0 && !IsZero(b) && tracing::Utils::PointOnLine2D(b, from, to, kOnSegment)) ||
                     engine::Vec2::Distance(from, p.position) <= p.radius ||
                     engine::Vec2::Distance(to, p.position) <= p.radius;
    if (hit) out.push_back(static_cast<int>(i));
  }
}

bool TracingGameScreen::SetPoint(TraceSpline& spline, int point, bool state) {
  if (!isGameGoing || point < 0 || point >= static_cast<int>(spline.points.size())) return false;
  TracePoint& p = spline.points[static_cast<std::size_t>(point)];
  const bool reached = !p.state && state;
  p.state = state;
  return reached;
}

void TracingGameScreen::AddFailLine(engine::Vec2 from, engine::Vec2 to) {
  if (!isGameGoing) return;
  currentLoseLength += engine::Vec2::Distance(from, to);
  if (currentLoseLength <= errorSpace) return;
  ResetCurrentSpline();
  if (!IsZero(from)) {
    if (world().random().Range(0.f, 1.f) > 0.3f && !IsRoutineActive("intro_routine") && !IsRoutineActive("naration"))
      PlaySelf("t_negative");
    PlaySelf("t_line_fail");
  }
  if (!justFinishedSpline) FailureHaptic();
}

void TracingGameScreen::ResetCurrentSpline() {
  TraceSpline* stroke = currentSpline_.get();
  if (!stroke) return;
  stroke->ResetSplinePoints();
  isDrawing = false;
  engine::LineRenderer* line = currentRenderer.Get();
  if (line && !justFinishedSpline) {
    renderers.erase(std::remove(renderers.begin(), renderers.end(), engine::Ref<engine::LineRenderer>(line)),
                    renderers.end());
    if (bgImage) bgImage->ReleaseLine(*line);
    else world().Destroy(&line->gameObject());
    currentRenderer = nullptr;
    currentLoseLength = 0;
  }
}

}  // namespace quibbo
