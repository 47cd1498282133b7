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
#include <utility>

#include "core/routines/RoutinesBase.h"
#include "core/tween/EasingCurve.h"
#include "core/tween/ProgressChain.h"
#include "engine/base/EnumNames.h"
#include "engine/frame/Time.h"
#include "engine/registry/BoundEvent.h"

namespace engine { class Transform; }

namespace quibbo {

enum class PlaybackDirection : std::int32_t { FORWARD = 0, BACKWARD = 1 };
enum class RepeatType : std::int32_t { NONE = 0, ZERO_TO_ONE = 1, PING_PONG = 2 };

class TweenBase : public RoutinesBase {
 public:
  TweenBase();

  // In the order the frame step reads them, last the ones it reads on every frame: next to the
  // kind's own fields, so that a frame touches few cache lines of a tween.
  bool playOnInit = false;
  bool initialized = false;
  RepeatType repeat = RepeatType::NONE;
  float defaultPlaybackTime = 0;
  engine::BoundEventT<float> onProgress;
  ProgressChain _onProgress;
  EasingCurve curve;            // linear unless data or code gives another
  PlaybackDirection playbackDirection = PlaybackDirection::FORWARD;
  float playbackTime = 0.3f;    // seconds per pass; read anew every frame
  float value = 0;              // progress of the pass, 0..1, counted from its start in either direction
  bool isPlaying = false;
  bool unscaledTime = false;    // advance by real frame time instead of scaled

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
  // The frame step of a kind that writes its plain frames itself, from an Update of its own
  // (such a kind is final: nothing may override the AtProgress it then bypasses). A plain frame —
  // playing, short of the pass end, nobody listening, the curve as it was — only moves `value`
  // and gives the curve's weight for it; any other frame is made here as Update makes it, and the
  // result is false. The same events, writes and numbers either way, with fewer calls and none of
  // the event machinery on the frames where most tweens spend their time.
  [[gnu::always_inline]] bool AdvancePlain(float& weight) {
    if (!isPlaying) return false;
    StepValue();
    // What Progress would do for such a frame: no events to deliver, the kind's write, no repeat.
    const bool plain = value < 1 && curve.keys.data() == curveKeys_ && curve.keys.size() == curveSize_ &&
                       !onProgress.HasListeners() && _onProgress.empty() && eventDepth_ < kMaxEventDepth;
    if (!plain) {
      ProgressFrame();
      return false;
    }
    weight = passCurve_.fits() ? passCurve_.Evaluate(value) : curve.Evaluate(value);
    return true;
  }
  // transform(), kept from frame to frame: the frame step writes it without going through the
  // object. Only a replacement frees a transform before its object (and this tween) goes.
  [[gnu::always_inline]] engine::Transform& FrameTransform() {
    return transform_ && replacementsSeen_ == *replacements_ ? *transform_ : TakeTransform();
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
  // `value` moved on by one frame.
  [[gnu::always_inline]] void StepValue() {
    if (!time_) TakeWorld();
    const float dt = unscaledTime ? time_->unscaledDeltaTime : time_->deltaTime;
    // A zero duration is an infinite step; dividing would give NaN in a frame of zero length.
    const float step = playbackTime != 0 ? dt / playbackTime : 1.f;
    value = engine::Clamp(value + step, 0, 1);
  }
  void TakeWorld();
  engine::Transform& TakeTransform();
  // Progress for the frame's `value`, after the curve is read again if it changed.
  void ProgressFrame();
  // Reads `curve` into passCurve_ again.
  void RefreshCurve();

  // The curve as the frame step reads it: taken from `curve` when a pass starts, when `curve`
  // is given other storage, and on every call from outside the frame step.
  bool inFrameStep_ = false;
  InlineCurve passCurve_;
  const Keyframe* curveKeys_ = nullptr;
  std::size_t curveSize_ = 0;
  // The world's clock and count of replaced transforms, found on the first frame: an object
  // never changes worlds, and the world outlives it.
  const engine::Time* time_ = nullptr;
  const std::uint64_t* replacements_ = nullptr;
  engine::Transform* transform_ = nullptr;
  std::uint64_t replacementsSeen_ = 0;  // the count when transform_ was taken

  // Listeners that replay a tween from inside its own events nest one Progress in another; past
  // this depth the chain is cut, with one message (main thread only, like every tween).
  static constexpr int kMaxEventDepth = 32;
  static int eventDepth_;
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
