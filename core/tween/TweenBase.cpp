// The tween engine: the per-frame advance, the play operations, event delivery and repetition.
#include "core/tween/TweenBase.h"

#include "core/util/Utils.h"
#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/object/Transform.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {
// Update moves `value` along by the world's clock and passes it to Progress, which delivers the
// events, has the kind write its property and then applies the repeat rule. The play operations
// enter the same Progress directly, so a replay asked for by a repeat or a listener runs nested
// inside the call under way. Kinds call back into PassWeight or PathTime, which end the pass
// before ApplyRepeat may start the next. The event depth is one counter shared by all tweens.
int TweenBase::eventDepth_ = 0;

TweenBase::TweenBase() : curve(Utils::CreateLinearCurve()) { RefreshCurve(); }

void TweenBase::RefreshCurve() {
  // The inline copy and the storage marks are taken together. A key edited in place changes
  // neither mark, so a running pass that uses the copy keeps the old shape until the next play or
  // outside call.
  passCurve_ = InlineCurve::Of(curve);
  curveKeys_ = curve.keys.data();
  curveSize_ = static_cast<std::uint32_t>(curve.keys.size());
}

void TweenBase::Awake() {
  RoutinesBase::Awake();
  Initialize();
}

void TweenBase::Initialize() {
  if (initialized) return;
  // Set before the hook and the first play, so a nested call of Initialize returns at once.
  initialized = true;
  defaultPlaybackTime = playbackTime;
  OnInitialized();
  if (playOnInit) {
    if (playbackDirection == PlaybackDirection::FORWARD) PlayForward(true);
    else PlayBackward(true);
  }
}

void TweenBase::Update() {
  if (!isPlaying) return;
  if (!time_) TakeWorld();
  StepValue(unscaledTime ? time_->unscaledDeltaTime : time_->deltaTime);
  ProgressFrame();
}

TweenBase::RunClock::RunClock(TweenBase& first) : time(&first.world().time()) { Refresh(); }

void TweenBase::TakeWorld() {
  time_ = &world().time();
}

void TweenBase::ProgressFrame() {
  if (!SameCurveStorage()) RefreshCurve();
  // Tells PassWeight that the curve was compared just now, which spares it a refresh on every
  // frame.
  inFrameStep_ = true;
  Progress(value, playbackDirection);
  inFrameStep_ = false;
}

void TweenBase::PlayForward(bool resetValue) { Play(PlaybackDirection::FORWARD, resetValue); }

void TweenBase::PlayBackward(bool resetValue) { Play(PlaybackDirection::BACKWARD, resetValue); }

void TweenBase::Play(PlaybackDirection direction, bool resetValue) {
  if (resetValue) value = 0;
  else if (value != 0) value = 1 - value;
  playbackDirection = direction;
  // Set before Progress, so that a listener which stops the tween during its first event has the
  // last word.
  isPlaying = true;
  RefreshCurve();
  Progress(value, direction);
}

void TweenBase::Toggle(bool reset) {
  if (playbackDirection == PlaybackDirection::FORWARD) PlayBackward(reset);
  else PlayForward(reset);
}

void TweenBase::StopTween(bool reset) {
  isPlaying = false;
  if (reset) OnReset();
}

void TweenBase::ResetPlaybackTime() { playbackTime = defaultPlaybackTime; }

void TweenBase::AtProgress(float progress) { AtProgress(progress, playbackDirection); }

void TweenBase::Progress(float progress) { Progress(progress, playbackDirection); }

void TweenBase::Progress(float progress, PlaybackDirection direction) {
  // After false the tween may be gone, so no member may be touched from here on.
  if (!InvokeProgressEvents(progress)) return;
  AtProgress(progress, direction);
  ApplyRepeat(progress, direction);
}

bool TweenBase::InvokeProgressEvents(float eventValue) {
  // A chain running through several tweens counts as one: 32 deliveries may be open at once, and
  // the next is refused.
  if (eventDepth_ >= kMaxEventDepth) {
    engine::LogError("the progress events of the tween on \"" + gameObject().name() + "\" nested " +
                     std::to_string(kMaxEventDepth) + " deep (a listener replays its own tween) and were stopped");
    return false;
  }
  // Only listeners can destroy the tween under our feet, or replay it from inside; without any
  // there is nothing to deliver (and no value to build for it).
  if (!onProgress.HasListeners() && _onProgress.empty()) return true;
  // Holding the token keeps it readable even if a listener destroys the tween that supplied it.
  const std::shared_ptr<engine::ObjectToken> alive = token();
  ++eventDepth_;
  if (onProgress.HasListeners()) onProgress.Invoke(eventValue);
  // The order of the operands matters: `_onProgress` is a member, so it is reached only if the
  // tween outlived the first listeners. A missing token counts as alive.
  const bool survived = (!alive || alive->object) && _onProgress.Invoke(eventValue, alive.get());
  --eventDepth_;
  return survived;
}

void TweenBase::ApplyRepeat(float progress, PlaybackDirection direction) {
  if (progress < 1) return;
  switch (repeat) {
    case RepeatType::PING_PONG:
      // Forward ends at `to`, and the backward pass starts there at 0, so the motion joins up. The
      // nested Progress(0) is below 1 and cannot repeat again.
      Toggle(true);
      break;
    case RepeatType::ZERO_TO_ONE:
      if (direction == PlaybackDirection::BACKWARD) PlayBackward(true);
      else PlayForward(true);
      break;
    case RepeatType::NONE:
      break;
  }
}

float TweenBase::PassWeight(float progress) {
  // A call from outside the frame step has had no curve comparison, so the curve is read afresh.
  if (!inFrameStep_) RefreshCurve();
  if (progress >= 1) {
    // Cleared before ApplyRepeat runs, so a repeating tween can set it again; capping the progress
    // keeps 1.4, for instance, from reading past the curve's end.
    isPlaying = false;
    progress = 1;
  }
  return passCurve_.fits() ? passCurve_.Evaluate(progress) : curve.Evaluate(progress);
}

float TweenBase::PathTime(float progress, PlaybackDirection direction) {
  const bool forward = direction == PlaybackDirection::FORWARD;
  // The ends are fixed because 1 - progress would leave the path: 1.2 backward would give -0.2.
  // Below 1, a backward progress of 0.25 reads the path at 0.75.
  if (progress >= 1) {
    isPlaying = false;
    return forward ? 1.f : 0.f;
  }
  return forward ? progress : 1 - progress;
}

void RegisterTweenBase(engine::TypeRegistry& r) {
  r.Enum<PlaybackDirection>("PlaybackDirection");
  r.Enum<RepeatType>("RepeatType");
  // The casts at AtProgress and Progress select the one-argument overloads, as the bare names are
  // ambiguous.
  r.Component<TweenBase, RoutinesBase>("TweenBase")
      .Field("playbackDirection", &TweenBase::playbackDirection)
      .Field("curve", &TweenBase::curve)
      .Field("unscaledTime", &TweenBase::unscaledTime)
      .Field("playbackTime", &TweenBase::playbackTime)
      .Field("playOnInit", &TweenBase::playOnInit)
      .Field("repeat", &TweenBase::repeat)
      .Field("onProgress", &TweenBase::onProgress)
      .Method("Initialize", &TweenBase::Initialize)
      .Method("PlayForward", &TweenBase::PlayForward)
      .Method("PlayBackward", &TweenBase::PlayBackward)
      .Method("Toggle", &TweenBase::Toggle)
      .Method("StopTween", &TweenBase::StopTween)
      .Method("ResetPlaybackTime", &TweenBase::ResetPlaybackTime)
      .Method("AtProgress", static_cast<void (TweenBase::*)(float)>(&TweenBase::AtProgress))
      .Method("Progress", static_cast<void (TweenBase::*)(float)>(&TweenBase::Progress))
      .Method("OnReset", &TweenBase::OnReset);
}

}  // namespace quibbo
