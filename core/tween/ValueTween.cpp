// Value tweens: numbers for the events instead of a property.
#include "core/tween/ValueTween.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// A progress is eased, turned into a clamped number, kept in `_value` and sent to the events by
// SendValue, which serves both AtProgress and Progress; only Progress goes on to the repeat rules.
void ValueTween::InvokeValue(float number) { InvokeProgressEvents(number); }

bool ValueTween::SendValue(float progress, PlaybackDirection direction) {
  _value = Interpolate(from, to, PassWeight(progress), direction, Clamping::Clamped);
  return InvokeProgressEvents(_value);
}

void ValueTween::AtProgress(float progress, PlaybackDirection direction) { SendValue(progress, direction); }

void ValueTween::Progress(float progress, PlaybackDirection direction) {
  // Replaces the base's sequence, which would send the raw progress first and the number after it.
  if (SendValue(progress, direction)) ApplyRepeat(progress, direction);
}

// Uses the current direction, so after a backward play a curve starting at 0 sends `to`.
void ValueTween::OnReset() { AtProgress(0); }

void RegisterValueTween(engine::TypeRegistry& r) {
  r.Component<ValueTween, TweenBase>("ValueTween")
      .Field("from", &ValueTween::from)
      .Field("to", &ValueTween::to)
      .Method("InvokeValue", &ValueTween::InvokeValue);
}

}  // namespace quibbo
