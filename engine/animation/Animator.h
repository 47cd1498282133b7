// Animator: runs an AnimatorController on its object — plays the current state's clip onto the
// object and its children, fires the clip's events, and follows transitions. One layer (0).
//
// Per update (the frame's update step, scaled time × speed × the state's speed):
// | step | what happens                                                                     |
// |------|----------------------------------------------------------------------------------|
// | 1    | the state's time advances; the clip's pose at that time is written               |
// | 2    | events whose time was passed fire, in time order (a loop fires them every round) |
// | 3    | the first transition whose trigger is set and whose exitTime is reached moves to |
// |      | its state (any-state transitions first); a trigger it needs is used up; time     |
// |      | past an exitTime carries into the next state; repeated for chained transitions   |
//
// Play() switches at once and writes the new pose at once, firing no events of the time it
// skips. A trigger stays set until a transition uses it or ResetTrigger clears it. The state
// machine starts in the default state when first used and starts again there after the
// Animator has been disabled (unless keepAnimatorStateOnDisable).
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipBinding.h"
#include "engine/object/Component.h"

namespace engine {

struct AnimatorStateInfo {
  int shortNameHash = 0;
  int fullPathHash = 0;      // of "Base Layer.<name>"
  float length = 0;          // seconds: the clip's length over the state's speed
  float normalizedTime = 0;  // 0 at the start, 1 at the clip's end; loops count on past 1
  float speed = 1;
  bool loop = false;
  bool IsName(const std::string& name) const;
};

class Animator : public Component {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  std::shared_ptr<AnimatorController> controller;
  float speed = 1;
  bool keepAnimatorStateOnDisable = false;

  // The hash states and triggers are known by (CRC-32 of the UTF-8 name).
  static int StringToHash(const std::string& name);

  // Switches to the state (by name hash or full-path hash) at `normalizedTime`; with kKeepTime,
  // a state that is already playing carries on and another starts at 0. Layer -1 or 0.
  void Play(int stateNameHash, int layer = -1, float normalizedTime = kKeepTime);
  void Play(const std::string& stateName, int layer = -1, float normalizedTime = kKeepTime);
  void PlayState(std::string stateName) { Play(stateName); }
  void SetTrigger(const std::string& name);
  void SetTrigger(int nameHash);
  void ResetTrigger(const std::string& name);
  bool GetTriggerSet(const std::string& name) const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  bool HasState(int layer, int stateNameHash) const;
  // Binds the clips again (after children were added or replaced); each binds on its next play.
  void Rebind() { bindings_.clear(); }
  // Starts the machine if it has not (its default state, its clips bound), as its first play or
  // update would: called ahead for a copy made before the frame that first shows it. False
  // without states.
  bool EnsureStarted();

  void Update() override;
  void OnDisable() override;

  // Advances by `seconds` of animation time: what Update does with the frame's time.
  void Advance(float seconds);

 private:
  void BindAhead();
  void Enter(int state, float clipSeconds);
  float ClipLength() const;
  float ClipTime() const;
  void ApplyPose();
  // Fires events passed between `from` and `to` (clip seconds, unwrapped); false when the
  // Animator was destroyed, or changed state, by one of them.
  bool FireEvents(float from, float to);
  bool FollowTransitions();
  ClipBinding* Binding();

  bool started_ = false;
  const AnimatorController* startedWith_ = nullptr;
  int state_ = -1;
  float time_ = 0;  // clip seconds since the state began (past the end when it loops)
  std::uint64_t generation_ = 0;  // grows on every state change
  std::vector<bool> triggers_;
  std::map<const AnimationClip*, std::unique_ptr<ClipBinding>> bindings_;
};

}  // namespace engine
