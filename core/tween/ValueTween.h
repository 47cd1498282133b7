// ValueTween: animates a bare number and hands it to the events. Unlike every other kind, its
// events (`onProgress`, then `_onProgress`) receive the interpolated number, never the raw
// progress — for example an outline's intensity; its AtProgress sends them too.
#pragma once

#include "core/tween/TweenBase.h"

namespace quibbo {

class ValueTween : public TweenBase {
 public:
  float from = 0;
  float to = 1;
  float _value = 0;

  // `onProgress` with `value`, then the `_onProgress` callbacks.
  void InvokeValue(float value);

  // The number for the progress, then the engine's repeat rules.
  void Progress(float value, PlaybackDirection direction) override;
  using TweenBase::Progress;
  using TweenBase::AtProgress;
  void AtProgress(float value, PlaybackDirection direction) override;
  void OnReset() override;
  void OnInitialized() override {}

 private:
  // Stores and sends the number; false when the tween did not survive its listeners.
  bool SendValue(float progress, PlaybackDirection direction);
};

void RegisterValueTween(engine::TypeRegistry& registry);

}  // namespace quibbo
