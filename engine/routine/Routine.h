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

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/BlockPool.h"
#include "engine/base/Coroutine.h"

namespace engine {

// What handles read: the generation of every slot of a world's routine table. A slot's
// generation moves on the moment its routine ends, so a handle made for the old generation reads
// as done; `closed` is set when the table goes with its world.
struct RoutineBook {
  std::vector<std::uint32_t> generation;
  bool closed = false;
};

// A started routine, as the scheduler hands it out. Empty when nothing was started. Copying one
// copies a reference to the book, never allocates.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit operator bool() const { return book_ != nullptr; }
  // True once the routine has ended in any way; an empty handle counts as done.
  bool IsDone() const {
    return !book_ || book_->closed || slot_ >= book_->generation.size() || book_->generation[slot_] != generation_;
  }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return a.book_ == b.book_ && a.slot_ == b.slot_ && a.generation_ == b.generation_;
  }

 private:
  friend class RoutineTable;
  RoutineHandle(std::shared_ptr<const RoutineBook> book, std::uint32_t slot, std::uint32_t generation)
      : book_(std::move(book)), slot_(slot), generation_(generation) {}
  std::shared_ptr<const RoutineBook> book_;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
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
    // Set by the world's routine table while it owns the frame.
    std::uint32_t slot = 0;
    bool running = false;  // its step is on the stack

    // Frames come from the block pool: routines start and end all the time, and a frame of play
    // should not go to the heap for them (the pool's reserve is set aside in a scene's quiet start).
    static void* operator new(std::size_t size) { return AllocateBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeBlock(frame, size); }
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
  friend class RoutineTable;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  // The scheduler takes the frame over and destroys it itself.
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, {}); }
  void Reset() { if (handle_) { handle_.destroy(); handle_ = {}; } }
  std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
