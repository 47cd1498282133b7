// TweenBase: the engine of every property animation. It keeps one progress `value` that runs from
// 0 to 1 over `playbackTime` seconds in a direction, and hands every change to its kind, which
// turns it into a property value through the easing curve. Timing, direction, repetition,
// completion and events are decided here; the kinds only decide what a progress means.
//
// One call of Progress(value, direction), in this order:
//   1. `onProgress` (bound in scene data) with `value`, then every `_onProgress` callback;
//   2. the kind's AtProgress(value, direction) — it alone clears `isPlaying` when value >= 1;
//   3. value >= 1 only: PING_PONG -> Toggle(true); ZERO_TO_ONE -> replay the same direction
//      from 0; NONE -> nothing.
//
// A frame of a playing tween (its Update), seen from outside:
//
// | the frame's progress | NONE                         | ZERO_TO_ONE / PING_PONG                        |
// |----------------------|------------------------------|------------------------------------------------|
// | below 1              | events(p), property at p     | the same                                       |
// | reaches 1            | events(1), end value, stops; | events(1), end value, then value <- 0,         |
// |                      | `value` stays 1              | events(0) and the next pass's start, same frame |
//
// Overshoot past 1 is dropped, never carried into the next pass. The events carry the raw
// progress (rising 0 -> 1 in either direction); ValueTween sends its interpolated number instead.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "core/routines/RoutinesBase.h"
#include "core/tween/EasingCurve.h"
#include "core/tween/ProgressChain.h"
#include "engine/base/EnumNames.h"
#include "engine/frame/Time.h"
#include "engine/registry/BoundEvent.h"

namespace quibbo {

enum class PlaybackDirection : std::int32_t { FORWARD = 0, BACKWARD = 1 };
enum class RepeatType : std::int32_t { NONE = 0, ZERO_TO_ONE = 1, PING_PONG = 2 };

// Starts a cache line: see the order of the fields at the end.
class alignas(64) TweenBase : public RoutinesBase {
 public:
  TweenBase();

  // The creation step: the named-routine table, then Initialize().
  void Awake() override;
  // The per-frame step.
  void Update() override;

  // Once only: captures defaultPlaybackTime, runs OnInitialized, then plays if playOnInit.
  void Initialize();

  // resetValue: start the pass at 0. Otherwise the progress flips to 1 - value (0 stays 0),
  // whatever the previous direction was. The start state and its events apply inside the call.
  virtual void PlayForward(bool resetValue);
  virtual void PlayBackward(bool resetValue);
  virtual void Toggle(bool reset);
  // Stops advancing; `reset` puts the property back to the kind's reset value. `value` is kept.
  virtual void StopTween(bool reset);
  virtual void ResetPlaybackTime();
  // Applies the property for `value` in the current direction: no events, nothing stored.
  virtual void AtProgress(float value);
  // Events, property, repeat rules (see the table above); stores nothing.
  virtual void Progress(float value, PlaybackDirection direction);
  virtual void Progress(float value);

  // The kind's three hooks. OnReset puts the property to the kind's reset value (as a rule
  // `from`); OnInitialized finds what the kind drives; AtProgress(value, direction) writes the
  // property for a progress and, at value >= 1, ends the pass.
  virtual void OnReset() = 0;
  virtual void OnInitialized() = 0;
  virtual void AtProgress(float value, PlaybackDirection direction) = 0;

 protected:
  // The clock of a run of tweens stepped together (engine::Component::StepRun): the frame's two
  // durations, read once for the run and again after any step that ran other code.
  struct RunClock {
    explicit RunClock(TweenBase& first);
    void Refresh() {
      scaled = time->deltaTime;
      unscaled = time->unscaledDeltaTime;
    }
    const engine::Time* time;
    float scaled = 0, unscaled = 0;
  };

  // Asks for the memory a plain frame reads, a few steps ahead of it (engine::Component::StepRun).
  void PrefetchFrameState() const {
    __builtin_prefetch(this);
    __builtin_prefetch(&onProgress);  // the window's first line (see the fields)
    __builtin_prefetch(&passCurve_);  // its second
    __builtin_prefetch(&value);       // its third
  }

  // The frame step of a kind that writes its plain frames itself, from an Update of its own
  // (such a kind is final: nothing may override the AtProgress it then bypasses). A plain frame —
  // playing, short of the pass end, nobody listening, the curve as it was — only moves `value`
  // and gives the curve's weight for it; any other frame is made here as Update makes it, and the
  // result is false. The same events, writes and numbers either way, with fewer calls and none of
  // the event machinery on the frames where most tweens spend their time. Called while playing.
  [[gnu::always_inline]] bool AdvancePlain(float scaledDelta, float unscaledDelta, float& weight) {
    StepValue(unscaledTime ? unscaledDelta : scaledDelta);
    if (!QuietFrame()) {
      ProgressFrame();
      return false;
    }
    weight = passCurve_.fits() ? passCurve_.Evaluate(value) : curve.Evaluate(value);
    return true;
  }
  [[gnu::always_inline]] bool AdvancePlain(float& weight) {
    if (!time_) TakeWorld();
    return AdvancePlain(time_->deltaTime, time_->unscaledDeltaTime, weight);
  }
  // Step 1 of Progress. False when the tween did not survive its listeners, or when callbacks
  // replaying the tween from inside its own events have nested too deep (the chain is stopped).
  bool InvokeProgressEvents(float eventValue);
  // Step 3 of Progress.
  void ApplyRepeat(float value, PlaybackDirection direction);
  // The curve's weight for a progress; value >= 1 ends the pass here (isPlaying <- false).
  float PassWeight(float value);
  // For kinds that retrace their forward path backward: the time along the path, value forward
  // and 1 - value backward; value >= 1 ends the pass at the path's end (1 forward, 0 backward).
  float PathTime(float value, PlaybackDirection direction);

 private:
  void Play(PlaybackDirection direction, bool resetValue);
  // `value` moved on by one frame of `delta` seconds.
  [[gnu::always_inline]] void StepValue(float delta) {
    // A zero duration is an infinite step, which ends the pass: the division gives +inf, or NaN in
    // a frame of zero length, and neither is below 1. Adding zero turns a duration of -0 into +0,
    // whose step would otherwise be -inf; it leaves every other duration as it is.
    const float next = value + delta / (playbackTime + 0.f);
    value = next < 1 ? (next > 0 ? next : 0.f) : 1.f;
  }
  // What Progress would do for the frame's `value` is only the kind's write: short of the pass
  // end, no events to deliver, the curve in the storage it was read from.
  [[gnu::always_inline]] bool QuietFrame() const {
    return value < 1 && SameCurveStorage() && !onProgress.HasListeners() && _onProgress.empty() && eventDepth_ < kMaxEventDepth;
  }
  [[gnu::always_inline]] bool SameCurveStorage() const {
    return curve.keys.data() == curveKeys_ && curve.keys.size() == curveSize_;
  }
  void TakeWorld();
  // Progress for the frame's `value`, after the curve is read again if it changed.
  void ProgressFrame();
  // Reads `curve` into passCurve_ again.
  void RefreshCurve();

  // Listeners that replay a tween from inside its own events nest one Progress in another; past
  // this depth the chain is cut, with one message (main thread only, like every tween).
  static constexpr int kMaxEventDepth = 32;
  static int eventDepth_;

  // The fields, public and private. What a plain frame of a playing tween reads beyond the
  // component's own first line is one window of three cache lines: the callback count (the last
  // field of `_onProgress`), the listener lists of `onProgress`, `curve`'s storage, the
  // curve-change check, the timing fields and the pass curve, then the kind's own fields.
  // Thousands of tweens stepped in a frame then touch four lines each, always the same ones.
  // `time_` starts a line, so that the window starts the next one whatever precedes it; what
  // fits in the window is checked where the kind that steps in runs is defined
  // (PositionTween.cpp).
 public:
  bool playOnInit = false;
  bool initialized = false;
  RepeatType repeat = RepeatType::NONE;
  float defaultPlaybackTime = 0;

 private:
  bool inFrameStep_ = false;
  // The world's clock, found on the first frame: an object never changes worlds, and the world
  // outlives it.
  alignas(64) const engine::Time* time_ = nullptr;

 public:
  ProgressChain _onProgress;  // its count, the part a frame reads, is its last field
  engine::BoundEventT<float> onProgress;
  EasingCurve curve;          // linear unless data or code gives another

 private:
  // The curve as the frame step reads it: taken from `curve` when a pass starts, when `curve`
  // is given other storage, and on every call from outside the frame step. The storage is
  // known by its start and its number of keys (the end, in half the room).
  const Keyframe* curveKeys_ = nullptr;
  std::uint32_t curveSize_ = 0;
  InlineCurve passCurve_;

  // Last, where the kind's fields follow: `value` and what the kind writes every frame then share
  // one line, the only one of the window a plain frame dirties.
 public:
  PlaybackDirection playbackDirection = PlaybackDirection::FORWARD;
  float playbackTime = 0.3f;  // seconds per pass; read anew every frame
  float value = 0;            // progress of the pass, 0..1, counted from its start in either direction
  bool isPlaying = false;
  bool unscaledTime = false;  // advance by real frame time instead of scaled
};

// The standard interpolation of the kinds: forward from -> to, backward to -> from, the weight
// from the curve at the same progress either way; clamped kinds cut the weight to [0, 1].
enum class Clamping { Clamped, Unclamped };

// Weighted so that a weight of exactly 0 or 1 gives exactly `a` or `b`: a pass ends on its end
// value, not a rounding step beside it.
inline float LerpUnclamped(float a, float b, float t) { return (1 - t) * a + t * b; }
inline engine::Vec2 LerpUnclamped(engine::Vec2 a, engine::Vec2 b, float t) {
  return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t)};
}
[[gnu::always_inline]] inline engine::Vec3 LerpUnclamped(engine::Vec3 a, engine::Vec3 b, float t) {
  return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), LerpUnclamped(a.z, b.z, t)};
}
inline engine::Color LerpUnclamped(engine::Color a, engine::Color b, float t) {
  return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t), LerpUnclamped(a.a, b.a, t)};
}

template <class V>
[[gnu::always_inline]] inline V Interpolate(V from, V to, float weight, PlaybackDirection direction, Clamping clamping) {
  if (clamping == Clamping::Clamped) weight = engine::Clamp01(weight);
  return direction == PlaybackDirection::BACKWARD ? LerpUnclamped(to, from, weight) : LerpUnclamped(from, to, weight);
}

void RegisterTweenBase(engine::TypeRegistry& registry);

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::PlaybackDirection> {
  static constexpr std::pair<const char*, quibbo::PlaybackDirection> values[] = {
      {"FORWARD", quibbo::PlaybackDirection::FORWARD}, {"BACKWARD", quibbo::PlaybackDirection::BACKWARD}};
};

template <>
struct engine::EnumNames<quibbo::RepeatType> {
  static constexpr std::pair<const char*, quibbo::RepeatType> values[] = {{"NONE", quibbo::RepeatType::NONE},
                                                                          {"ZERO_TO_ONE", quibbo::RepeatType::ZERO_TO_ONE},
                                                                          {"PING_PONG", quibbo::RepeatType::PING_PONG}};
};
