// Curved-path tweens and the quadratic curve helpers.
#include "core/tween/BezierPositionTween.h"

#include "engine/object/Transform.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Moves the object along a quadratic curve in the plane: progress becomes a path time, the easing
// curve maps that to a position on the path, and the resulting point is kept in _value and written
// out. The rect found at initialization selects anchored over local coordinates.
void BezierPositionTween::OnInitialized() { rect = gameObject().GetComponent<engine::RectTransform>(); }

// Blends both legs, then blends the results. Start (0,0), control (1,2), end (2,0) at 0.5 give
// (0.5,1) and (1.5,1), hence (1,1): the path bends towards the control point without reaching it.
// Clamping holds an overshooting time at the nearer end.
engine::Vec2 BezierPositionTween::GetBezierPoint(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end,
                                                 float time) {
  const float t = engine::Clamp01(time);
  const engine::Vec2 a = LerpUnclamped(start, control, t);
  const engine::Vec2 b = LerpUnclamped(control, end, t);
  return LerpUnclamped(a, b, t);
}

// Sums straight chords between sampled points, so more steps come closer to the true length from
// below; 1 step gives just the distance from start to end.
float BezierPositionTween::BezierLength(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end, int steps) {
  if (steps <= 0) return 0;
  float length = 0;
  engine::Vec2 previous = start;
  for (int i = 1; i <= steps; ++i) {
    const engine::Vec2 p = GetBezierPoint(start, control, end, static_cast<float>(i) / static_cast<float>(steps));
    length += engine::Vec2::Distance(p, previous);
    previous = p;
  }
  return length;
}

void BezierPositionTween::SetPosition(engine::Vec3 p) {
  if (!localPosition) transform().SetPosition({p.x, p.y, 0});
  else if (auto* r = rect.Get()) r->SetAnchoredPosition(p.xy());
  else transform().SetLocalPosition({p.x, p.y, 0});
}

void BezierPositionTween::AtProgress(float progress, PlaybackDirection direction) {
  const float s = curve.Evaluate(PathTime(progress, direction));
  // `control` is an offset from the start: from (10,0) with control (0,5) puts the control point
  // at (10,5).
  _value = engine::Vec3(GetBezierPoint(from, from + control, to, s), 0);
  SetPosition(_value);
}

void BezierPositionTween::OnReset() {
  if (auto* r = rect.Get()) r->SetAnchoredPosition(from);
  else transform().SetLocalPosition({from.x, from.y, 0});
}

void RegisterBezierPositionTween(engine::TypeRegistry& r) {
  r.Component<BezierPositionTween, TweenBase>("BezierPositionTween")
      .Field("from", &BezierPositionTween::from)
      .Field("to", &BezierPositionTween::to)
      .Field("control", &BezierPositionTween::control)
      .Field("localPosition", &BezierPositionTween::localPosition);
}

}  // namespace quibbo
