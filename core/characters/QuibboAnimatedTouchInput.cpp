// QuibboAnimatedTouchInput: the tap animation and the busy time after it.
#include "core/characters/QuibboAnimatedTouchInput.h"

#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Plays one animation per tap and ignores further taps until a timer clears `isPlaying`. OnTouched
// filters by screen and busy state, then OnActivated raises the event, sets the flag and starts
// the timer. With an animator the timer's length is known only at the end of the frame, so
// WaitNextFrame starts it.
QuibboAnimatedTouchInput::QuibboAnimatedTouchInput() : stateName(engine::Animator::StringToHash("Animation")) {}

void QuibboAnimatedTouchInput::Awake() {
  TouchInput::Awake();
  stateMachine = engine::Ref<engine::Animator>(gameObject().GetComponent<engine::Animator>());
}

void QuibboAnimatedTouchInput::OnTouched() {
  if (!OnOwnScreen()) return;
  TouchInput::OnTouched();
  if (!isPlaying) OnActivated();
}

// Does not test `isPlaying` itself: a direct call while busy replays the animation, but the timer
// already listed as "animation" stays and ends the busy time.
void QuibboAnimatedTouchInput::OnActivated() {
  onActivated.Invoke();
  isPlaying = true;
  if (engine::Animator* animator = stateMachine.Get()) {
    animator->Play(stateName, -1, engine::Animator::kKeepTime);
    StartCoroutine(WaitNextFrame());
  } else {
    StartRoutine("animation", customDuration, [this] { isPlaying = false; });
  }
}

engine::Routine QuibboAnimatedTouchInput::WaitNextFrame() {
  // Right after Play the animator may still report the state it is leaving. A state of 2 s read
  // here gives 2.35 s of busy time.
  co_yield engine::WaitForEndOfFrame{};
  float length = 0;
  if (engine::Animator* animator = stateMachine.Get()) length = animator->GetCurrentAnimatorStateInfo(0).length;
  StartRoutine("animation", length + kAfterAnimation, [this] { isPlaying = false; });
}

void RegisterQuibboAnimatedTouchInput(engine::TypeRegistry& r) {
  r.Component<QuibboAnimatedTouchInput, TouchInput>("QuibboAnimatedTouchInput")
      .Field("onActivated", &QuibboAnimatedTouchInput::onActivated)
      .Field("customDuration", &QuibboAnimatedTouchInput::customDuration)
      .Field("stateName", &QuibboAnimatedTouchInput::stateName)
      .Method("OnActivated", &QuibboAnimatedTouchInput::OnActivated);
}

}  // namespace quibbo
