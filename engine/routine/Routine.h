// Routine: a resumable body written as a C++20 coroutine, and the wait instructions it yields.
//
//   engine::Routine Blink(float seconds) {          // a member or free function, by value
//     co_yield engine::WaitForSeconds{seconds};     // N seconds of scaled game time
//     co_yield nullptr;                             // the next frame
//   }
//
// Bodies take their parameters by value and keep no reference or raw pointer to an engine
// object across a co_yield (hold a Ref instead): the owner may be gone when they resume.
#pragma once

#include <exception>
#include <memory>
#include <utility>

#include "engine/base/Coroutine.h"

namespace engine {

// Shared by a started routine and every handle to it.
struct RoutineState {
  bool done = false;        // finished, stopped by handle, or dropped with its object
  bool stopRequested = false;
};

// A started routine, as the scheduler hands it out. Empty when nothing was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  explicit operator bool() const { return state_ != nullptr; }
  // True once the routine has ended in any way; an empty handle counts as done.
  bool IsDone() const { return !state_ || state_->done; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) { return a.state_ == b.state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

struct WaitForSeconds { float seconds = 0; };          // scaled game time
struct WaitForSecondsRealtime { float seconds = 0; };  // real time, ignores the time scale
struct WaitForEndOfFrame {};

// What a body asks for when it yields.
struct Wait {
  enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Routine };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
  RoutineHandle routine;

  static Wait NextFrame() { return {}; }
  static Wait Seconds(float s) { return {Kind::Seconds, s, {}}; }
  static Wait RealSeconds(float s) { return {Kind::RealSeconds, s, {}}; }
  static Wait EndOfFrame() { return {Kind::EndOfFrame, 0, {}}; }
  static Wait For(RoutineHandle h) { return {Kind::Routine, 0, std::move(h)}; }
};

// Owns one coroutine frame. Move-only; an empty Routine is a body that does nothing.
class Routine {
 public:
  struct promise_type {
    Wait current;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    std::suspend_always yield_value(std::nullptr_t) { current = Wait::NextFrame(); return {}; }
    std::suspend_always yield_value(WaitForSeconds w) { current = Wait::Seconds(w.seconds); return {}; }
    std::suspend_always yield_value(WaitForSecondsRealtime w) { current = Wait::RealSeconds(w.seconds); return {}; }
    std::suspend_always yield_value(WaitForEndOfFrame) { current = Wait::EndOfFrame(); return {}; }
    std::suspend_always yield_value(RoutineHandle h) { current = Wait::For(std::move(h)); return {}; }
    std::suspend_always yield_value(Wait w) { current = std::move(w); return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
    return *this;
  }
  ~Routine() { Reset(); }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  // Runs the body to its next co_yield. False when the body has finished (or is empty); a body
  // that throws is logged and counts as finished.
  bool MoveNext();
  // The wait the body yielded last.
  const Wait& Current() const { return handle_.promise().current; }
  bool Done() const { return !handle_ || handle_.done(); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  void Reset() { if (handle_) { handle_.destroy(); handle_ = {}; } }
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
