// ClipBinding: one clip bound to one animated hierarchy — each curve resolved to the object,
// component and field it writes, each event to the method it calls. Made once per clip and
// Animator, when the Animator starts (or on first play); writing a pose is then a walk over the
// channels, numbers going straight into their fields.
//
// Faults of binding (a child path that is not there, a component the object lacks, a value the
// field refuses) are logged once, naming the clip file, the curve and the object, and that curve
// is left out; the rest of the clip plays. A binding made ahead of play keeps quiet and says it
// is incomplete instead: the hierarchy may still gain what it lacks before the clip plays.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/object/Ref.h"
#include "engine/registry/BoundEvent.h"

namespace engine {

class Component;
class GameObject;
struct FieldInfo;
struct LoadContext;

class ClipBinding {
 public:
  enum class Faults { Log, Quiet };
  ClipBinding(std::shared_ptr<const AnimationClip> clip, GameObject& root, Faults faults = Faults::Log);
  ~ClipBinding();
  ClipBinding(const ClipBinding&) = delete;
  ClipBinding& operator=(const ClipBinding&) = delete;

  // Writes every curve at `clipTime` seconds (already wrapped or clamped to the clip).
  void Apply(float clipTime);
  int eventCount() const { return static_cast<int>(events_.size()); }
  float eventTime(int i) const { return clip_->events[static_cast<std::size_t>(i)].time; }
  void FireEvent(int i) const { events_[static_cast<std::size_t>(i)].Invoke(); }
  // False when a curve or an event could not be bound.
  bool complete() const { return complete_; }

 private:
  enum class Kind { TransformVector, Active, Field };
  struct Channel {
    Kind kind = Kind::Field;
    const AnimationCurve* curve = nullptr;
    Ref<GameObject> object;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    int vector = 0;  // Transform: 0 localPosition, 1 localEulerAngles, 2 localScale
    int axis = -1;   // -1: the whole vector
    bool broken = false;
    std::size_t index = 0;  // in the clip's curves, for messages
  };
  void Bind(GameObject& root);
  void Fault(const std::string& message);
  void Write(Channel& c, float clipTime);
  std::string Where(const Channel& c) const;

  std::shared_ptr<const AnimationClip> clip_;  // kept alive: channels point into its curves
  std::vector<Channel> channels_;
  std::vector<BoundEvent> events_;
  std::unique_ptr<LoadContext> writer_;  // registry writes report their faults here
  std::string rootName_;
  Faults faults_;
  bool complete_ = true;
};

}  // namespace engine
