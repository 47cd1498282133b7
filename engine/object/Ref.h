// Liveness tokens and Ref<T>, the weak handle through which every stored reference to an engine
// object goes. A Ref reads as empty once its target is destroyed, so nothing dangles.
//
// Reading a Ref: Get() and the bool test are always safe (null once the target is gone);
// -> and * are for a target the caller knows to be alive, and on an empty or stale handle they
// stop the program with a message naming the type, in every build — never a null dereference.
// Code that may meet a gone object tests the handle first.
#pragma once

#include <cassert>
#include <memory>
#include <typeinfo>

#include "engine/object/Object.h"

namespace engine {

// Reports "Ref<Type> ..." on stderr and aborts. `stale`: the target was destroyed; otherwise the
// handle never had one.
[[noreturn]] void RefFault(const std::type_info& type, bool stale);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  // Observes `target` (which may be null).
  Ref(T* target);
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : token_(other.token_), ptr_(other.ptr_) {}

  // The target, or null once it is destroyed (or if there never was one).
  T* Get() const { return token_ && token_->object ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    T* p = Get();
    if (!p) RefFault(typeid(T), IsStale());
    return p;
  }
  T& operator*() const { return *operator->(); }
  // True when the handle was set to an object that has since been destroyed.
  bool IsStale() const { return token_ && !token_->object; }
  void Reset() { token_.reset(); ptr_ = nullptr; }

  // Identity: two handles are equal when they observe the same live target (or are both empty).
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  template <class U>
  friend class Ref;
  std::shared_ptr<ObjectToken> token_;
  T* ptr_ = nullptr;
};

template <class T>
Ref<T>::Ref(T* target) {
  if (target) {
    token_ = static_cast<const Object*>(target)->token();
    ptr_ = target;
  }
}
}  // namespace engine
