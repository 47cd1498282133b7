// InlineFunction: a copyable callable like std::function whose target lives inside it, never on
// the heap. Callbacks made and dropped in steady frames (a named routine's end action capturing
// a Ref) would each cost an allocation in std::function, whose own room holds 16 bytes. A target
// larger than the room does not compile: give it a larger Capacity or capture less.
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature, std::size_t Capacity = 64>
class InlineFunction;

template <class R, class... Args, std::size_t Capacity>
class InlineFunction<R(Args...), Capacity> {
 public:
  InlineFunction() noexcept = default;
  InlineFunction(std::nullptr_t) noexcept {}
  template <class F, class Target = std::decay_t<F>,
            class = std::enable_if_t<!std::is_same_v<Target, InlineFunction> && std::is_invocable_r_v<R, Target&, Args...>>>
  InlineFunction(F&& f) {
    static_assert(sizeof(Target) <= Capacity, "the callable's captures do not fit the inline room");
    static_assert(alignof(Target) <= alignof(std::max_align_t), "the callable is over-aligned");
    static_assert(std::is_copy_constructible_v<Target>, "the callable must be copyable");
    if constexpr (std::is_pointer_v<Target> || std::is_member_pointer_v<Target> ||
                  std::is_same_v<Target, std::function<R(Args...)>>) {
      if (!f) return;  // an empty pointer or std::function stays empty, as std::function does
    }
    ::new (static_cast<void*>(room_)) Target(std::forward<F>(f));
    ops_ = &kOps<Target>;
  }
  InlineFunction(const InlineFunction& o) {
    if (o.ops_) o.ops_->copy(room_, o.room_);
    ops_ = o.ops_;
  }
  InlineFunction(InlineFunction&& o) noexcept {
    if (o.ops_) o.ops_->move(room_, o.room_);
    ops_ = std::exchange(o.ops_, nullptr);
  }
  InlineFunction& operator=(const InlineFunction& o) {
    if (this != &o) {
      InlineFunction copy(o);
      *this = std::move(copy);
    }
    return *this;
  }
  InlineFunction& operator=(InlineFunction&& o) noexcept {
    if (this != &o) {
      Reset();
      if (o.ops_) o.ops_->move(room_, o.room_);
      ops_ = std::exchange(o.ops_, nullptr);
    }
    return *this;
  }
  InlineFunction& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  ~InlineFunction() { Reset(); }

  explicit operator bool() const noexcept { return ops_ != nullptr; }
  // Calling an empty one throws, as std::function does.
  R operator()(Args... args) const {
    if (!ops_) throw std::bad_function_call();
    return ops_->call(const_cast<unsigned char*>(room_), std::forward<Args>(args)...);
  }

 private:
  struct Ops {
    R (*call)(void*, Args&&...);
    void (*copy)(void* to, const void* from);
    void (*move)(void* to, void* from) noexcept;  // leaves `from` destroyed
    void (*destroy)(void*) noexcept;
  };
  template <class T>
  static constexpr Ops kOps = {
      [](void* t, Args&&... a) -> R { return std::invoke(*static_cast<T*>(t), std::forward<Args>(a)...); },
      [](void* to, const void* from) { ::new (to) T(*static_cast<const T*>(from)); },
      [](void* to, void* from) noexcept {
        ::new (to) T(std::move(*static_cast<T*>(from)));
        static_cast<T*>(from)->~T();
      },
      [](void* t) noexcept { static_cast<T*>(t)->~T(); },
  };
  void Reset() noexcept {
    if (ops_) std::exchange(ops_, nullptr)->destroy(room_);
  }

  alignas(std::max_align_t) unsigned char room_[Capacity];
  const Ops* ops_ = nullptr;
};

}  // namespace engine
