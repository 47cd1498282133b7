// BoundEvent: an event whose listeners are bound in scene data (a target object, a component
// type, a method, an optional fixed argument) and resolved when the scene loads. Code may add
// callbacks of its own. BoundEventT<T> carries a value to listeners that take one.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/registry/Value.h"

namespace engine {

class GameObject;
struct MethodInfo;
struct TypeInfo;

struct Listener {
  Ref<GameObject> target;
  const TypeInfo* type = nullptr;
  const MethodInfo* method = nullptr;
  Value arg;              // kind None: the event's own value (if any) is passed
};

class BoundEvent {
 public:
  // Calls every data-bound listener in order, then every code callback. A listener whose target
  // is gone or lacks the component is skipped. Listeners added while invoking wait for the next
  // call; chains of events invoking events stop, with one message, past a depth of 32.
  void Invoke() const { InvokeWith(Value{}); }
  void InvokeWith(const Value& value) const;

  void AddListener(std::function<void()> callback) {
    AddValueListener([cb = std::move(callback)](const Value&) { cb(); });
  }
  void AddValueListener(std::function<void(const Value&)> callback) {
    runtime_.push_back(std::make_shared<const std::function<void(const Value&)>>(std::move(callback)));
  }
  void RemoveAllListeners() { runtime_.clear(); }
  std::size_t GetPersistentEventCount() const { return listeners.size(); }
  // Whether an Invoke would reach anyone: callers with a costly value skip it otherwise.
  bool HasListeners() const { return !listeners.empty() || !runtime_.empty(); }

  std::vector<Listener> listeners;

 private:
  // Shared, so that a call can keep its callback alive through a RemoveAllListeners inside it
  // without copying the callback.
  std::vector<std::shared_ptr<const std::function<void(const Value&)>>> runtime_;
};

template <class T>
class BoundEventT : public BoundEvent {
 public:
  void Invoke(T value) const {
    if constexpr (std::is_enum_v<T>) InvokeWith(Value::Of(static_cast<int>(value)));
    else InvokeWith(Value::Of(value));
  }
  void AddListener(std::function<void(T)> callback) {
    AddValueListener([cb = std::move(callback)](const Value& v) { cb(Unpack(v)); });
  }
  using BoundEvent::AddListener;

 private:
  static T Unpack(const Value& v) {
    if constexpr (std::is_same_v<T, float>) return v.f;
    else if constexpr (std::is_same_v<T, bool>) return v.b;
    else if constexpr (std::is_same_v<T, int>) return v.i;
    else if constexpr (std::is_enum_v<T>) return static_cast<T>(v.i);
    else if constexpr (std::is_same_v<T, std::string>) return v.s;
    else return v.v;  // Vec2
  }
};

}  // namespace engine
