// Liveness tokens and Ref<T>, the weak handle through which every stored reference to an engine
// object goes. A Ref reads as empty once its target is destroyed, so nothing dangles.
#pragma once

#include <cassert>
#include <memory>

#include "engine/object/Object.h"

namespace engine {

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
    assert(p && "Ref used after its target was destroyed");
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
