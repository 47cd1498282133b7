// The state machine: time, transitions, events and poses.
#include "engine/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"

namespace engine {

namespace {
// Runs a controller's states on a game object. Each Update moves the state's time, writes the
// pose, fires the events passed and then follows transitions, which may enter further states in
// the same update. Play and the trigger setters first go through EnsureStarted, which enters the
// default state, while the queries leave an unstarted machine as it is. Every entry into a state
// raises `generation_`, by which the event loop notices that a handler has moved the machine.
// States are found by a hash of their name, computed from the table built here.
std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}
// Events and chained transitions in one update stop here, so a state machine that loops on
// itself with no time cannot hang the frame.
constexpr int kMaxTransitionsPerUpdate = 8;
// Added to the first loop, so one update covers at most five loops of a clip's events.
constexpr int kMaxLoopsOfEvents = 4;
}  // namespace

int Animator::StringToHash(const std::string& name) {
  static const auto table = MakeCrcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  // The unsigned char keeps bytes above 127 from becoming negative before they enter the index.
  for (unsigned char ch : name) c = table[(c ^ ch) & 0xFFu] ^ (c >> 8);
  return static_cast<int>(c ^ 0xFFFFFFFFu);
}

bool AnimatorStateInfo::IsName(const std::string& name) const {
  const int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

bool Animator::EnsureStarted() {
  if (!controller || controller->states.empty()) return false;
  if (started_ && startedWith_ != controller.get()) {
    // Another controller was put in: its states are not the old ones.
    started_ = false;
    bindings_.clear();
  }
  if (!started_) {
    started_ = true;
    startedWith_ = controller.get();
    // Every start clears the triggers, including the one after a disable that did not keep the
    // state.
    triggers_.assign(controller->triggers.size(), false);
    BindAhead();
    Enter(controller->defaultState, 0);
    ApplyPose();
  }
  return true;
}

float Animator::ClipLength() const {
  const auto& clip = controller->states[static_cast<std::size_t>(state_)].clip;
  return clip ? clip->length : 0.f;
}

// `time_` itself runs on, since transitions compare it unwrapped; only the pose uses this wrapped
// or clamped time. For a clip of 2 seconds, time 5 gives 1 when looping and 2 when not.
float Animator::ClipTime() const {
  const auto& clip = controller->states[static_cast<std::size_t>(state_)].clip;
  if (!clip || clip->length <= 0) return 0;
  if (clip->loop) return std::fmod(std::max(time_, 0.f), clip->length);
  return std::clamp(time_, 0.f, clip->length);
}

ClipBinding* Animator::Binding() {
  const auto& clip = controller->states[static_cast<std::size_t>(state_)].clip;
  if (!clip) return nullptr;
  // Keyed by clip, so states that share a clip share one binding.
  auto& slot = bindings_[clip.get()];
  if (!slot) slot = std::make_unique<ClipBinding>(clip, gameObject());
  return slot.get();
}

void Animator::BindAhead() {
  // Binding walks the hierarchy and builds the events' listeners: done as the machine starts, a
  // state first reached later in play costs its frame nothing. A clip whose hierarchy is not
  // complete yet is left to bind (and report) when it first plays, as before.
  for (const AnimatorState& state : controller->states) {
    if (!state.clip || bindings_.count(state.clip.get())) continue;
    auto binding = std::make_unique<ClipBinding>(state.clip, gameObject(), ClipBinding::Faults::Quiet);
    if (binding->complete()) bindings_.emplace(state.clip.get(), std::move(binding));
  }
}

// The generation rises even when the same state is entered again, so a restart from within an
// event is noticed too.
void Animator::Enter(int state, float clipSeconds) {
  state_ = state;
  time_ = clipSeconds;
  ++generation_;
}

void Animator::ApplyPose() {
  if (ClipBinding* b = Binding()) b->Apply(ClipTime());
}

void Animator::Play(int stateNameHash, int layer, float normalizedTime) {
  if (layer > 0 || !EnsureStarted()) return;
  const int s = controller->FindState(stateNameHash);
  if (s < 0) return;
  // Playing the current state without a time changes nothing; to restart it, pass 0.
  if (s == state_ && normalizedTime == kKeepTime) return;
  const float n = normalizedTime == kKeepTime ? 0.f : normalizedTime;
  const auto& clip = controller->states[static_cast<std::size_t>(s)].clip;
  // The time given is a fraction of the clip: 0.5 of a 2-second clip starts at 1 second.
  Enter(s, n * (clip ? clip->length : 0.f));
  ApplyPose();
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
  Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::SetTrigger(const std::string& name) {
  if (!EnsureStarted()) return;
  const int t = controller->FindTrigger(name);
  if (t >= 0) triggers_[static_cast<std::size_t>(t)] = true;
}

void Animator::SetTrigger(int nameHash) {
  if (!controller) return;
  // Finds the name behind the hash and leaves the rest to the overload by name; a hash that
  // matches no trigger does nothing.
  for (const auto& name : controller->triggers)
    if (StringToHash(name) == nameHash) SetTrigger(name);
}

void Animator::ResetTrigger(const std::string& name) {
  if (!EnsureStarted()) return;
  const int t = controller->FindTrigger(name);
  if (t >= 0) triggers_[static_cast<std::size_t>(t)] = false;
}

bool Animator::GetTriggerSet(const std::string& name) const {
  // After a change of controller `triggers_` still belongs to the old one until the next start, so
  // its indices must not be used.
  if (!started_ || !controller || startedWith_ != controller.get()) return false;
  const int t = controller->FindTrigger(name);
  return t >= 0 && triggers_[static_cast<std::size_t>(t)];
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (layer != 0 || !controller || controller->states.empty()) return info;
  // Before the start, or after a change of controller, the default state at time 0 is reported.
  const bool current = started_ && startedWith_ == controller.get();
  const int s = current ? state_ : controller->defaultState;
  const AnimatorState& st = controller->states[static_cast<std::size_t>(s)];
  const float len = st.clip ? st.clip->length : 0.f;
  info.shortNameHash = st.nameHash;
  info.fullPathHash = st.fullPathHash;
  info.speed = st.speed;
  info.loop = st.clip && st.clip->loop;
  // In played seconds: a 3-second clip at speed 2 reports 1.5. The normalized time below is not
  // wrapped, so a looping clip goes past 1.
  info.length = st.speed > 0 ? len / st.speed : len;
  const float t = current ? time_ : 0.f;
  info.normalizedTime = len > 0 ? t / len : 1.f;  // an empty state is over at once
  return info;
}

bool Animator::HasState(int layer, int stateNameHash) const {
  return layer <= 0 && controller && controller->FindState(stateNameHash) >= 0;
}

void Animator::Update() { Advance(world().time().deltaTime * speed); }

void Animator::Advance(float seconds) {
  if (!EnsureStarted()) return;
  const float from = time_;
  time_ += seconds * controller->states[static_cast<std::size_t>(state_)].speed;
  ApplyPose();
  // False means that a handler destroyed this Animator or changed its state, so no member may be
  // relied on and transitions wait.
  if (!FireEvents(from, time_)) return;
  FollowTransitions();
}

bool Animator::FireEvents(float from, float to) {
  ClipBinding* b = Binding();
  // Paused or backward time fires nothing.
  if (!b || b->eventCount() == 0 || to <= from) return true;
  const auto& clip = controller->states[static_cast<std::size_t>(state_)].clip;
  const float len = clip->length;
  // Events at the state's very start fire on its first update.
  const float lo = from <= 0 ? -1e-6f : from;
  // Taken before any handler runs, so the check after each event does not rely on `this` being
  // alive.
  const Ref<Animator> self(this);
  const std::uint64_t generation = generation_;
  // With a length of 2, moving from 1.5 to 4.5 covers loops 0 to 2, and an event at 0.5 fires at
  // 2.5 and 4.5.
  const int firstLoop = clip->loop && len > 0 ? static_cast<int>(std::floor(std::max(lo, 0.f) / len)) : 0;
  const int lastLoop = clip->loop && len > 0 ? std::min(static_cast<int>(std::floor(to / len)), firstLoop + kMaxLoopsOfEvents) : 0;
  for (int loop = firstLoop; loop <= lastLoop; ++loop)
    for (int i = 0; i < b->eventCount(); ++i) {
      const float at = b->eventTime(i) + static_cast<float>(loop) * len;
      // The start is excluded and the end included, so an event exactly between two updates fires
      // once.
      if (at <= lo || at > to) continue;
      b->FireEvent(i);
      // The event may have destroyed this Animator or moved it to another state.
      if (!self || self->IsDestroyRequested() || generation_ != generation) return false;
    }
  return true;
}

bool Animator::FollowTransitions() {
  for (int n = 0; n < kMaxTransitionsPerUpdate; ++n) {
    const float len = ClipLength();
    const float normalized = len > 0 ? time_ / len : 1.f;
    const AnimatorTransition* chosen = nullptr;
    // The first match wins, so the controller's order sets the priority.
    for (const auto& tr : controller->transitions) {
      if (tr.from >= 0 && tr.from != state_) continue;
      if (tr.from < 0 && tr.to == state_) continue;  // an any-state transition never restarts its own target
      if (tr.trigger >= 0 && !triggers_[static_cast<std::size_t>(tr.trigger)]) continue;
      if (tr.exitTime && normalized < *tr.exitTime) continue;
      chosen = &tr;
      break;
    }
    if (!chosen) return true;
    // Cleared before the new state's events fire, so a handler can set it again for a later
    // transition.
    if (chosen->trigger >= 0) triggers_[static_cast<std::size_t>(chosen->trigger)] = false;
    // Time past the exit point belongs to the next state, so chained clips keep their timing.
    const float carried = chosen->exitTime && len > 0 ? (normalized - *chosen->exitTime) * len : 0.f;
    // Converts the carried time to the next state's pace: leaving a 2-second clip at 2.3 with exit
    // time 1 carries 0.3, which becomes 0.6 when the speed goes from 1 to 2.
    const float speedRatio = controller->states[static_cast<std::size_t>(state_)].speed > 0
                                 ? controller->states[static_cast<std::size_t>(chosen->to)].speed /
                                       controller->states[static_cast<std::size_t>(state_)].speed
                                 : 1.f;
    Enter(chosen->to, 0);
    time_ = carried * speedRatio;
    ApplyPose();
    // With nothing carried over this fires nothing, and events at the very start wait for the next
    // update.
    if (!FireEvents(0, time_)) return false;
  }
  return true;
}

void Animator::OnDisable() {
  // Only the flag is cleared: the next start returns to the default state but reuses the bindings.
  if (!keepAnimatorStateOnDisable) started_ = false;
}

}  // namespace engine
