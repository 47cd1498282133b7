// BezierPositionTween: moves its object along the quadratic curve from `from` through the
// control point `from + control` to `to`. The backward pass reads the curve at 1 - progress, so
// it retraces the forward path exactly in reverse and ends at `from`. Positions are written to
// the UI rectangle's anchored position, else the local position (`localPosition`), else the
// world position; always with z = 0.
#pragma once

#include "core/tween/TweenBase.h"
#include "engine/ui/RectTransform.h"

namespace quibbo {

class BezierPositionTween : public TweenBase {
 public:
  engine::Vec2 from{};
  engine::Vec2 to{};
  engine::Vec2 control{};  // an offset from `from`
  bool localPosition = true;
  engine::Ref<engine::RectTransform> rect;  // found at initialization
  engine::Vec3 _value{};

  // Whether authoring tools show the end points; nothing at run time reads it.
  virtual bool displayValues() const { return true; }
  virtual void SetPosition(engine::Vec3 position);

  // The quadratic curve by repeated interpolation; `time` is clamped to [0, 1].
  static engine::Vec2 GetBezierPoint(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end, float time);
  // The curve's length measured over `steps` chords; 0 for steps <= 0.
  static float BezierLength(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end, int steps);

  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override;
  void OnInitialized() override;
};

void RegisterBezierPositionTween(engine::TypeRegistry& registry);

}  // namespace quibbo
