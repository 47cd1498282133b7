// Invoking bound events: resolution of each listener's component at call time, and the guard
// against chains that never end.
#include "engine/registry/BoundEvent.h"

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeInfo.h"

namespace engine {
namespace {
int gDepth = 0;  // main thread only, like every event
constexpr int kMaxDepth = 32;

struct DepthGuard {
  DepthGuard() { ++gDepth; }
  ~DepthGuard() { --gDepth; }
};
}  // namespace

void BoundEvent::InvokeWith(const Value& value) const {
  if (gDepth >= kMaxDepth) {
    const Listener* first = listeners.empty() ? nullptr : &listeners.front();
    LogError("a chain of bound events went " + std::to_string(kMaxDepth) + " deep and was stopped" +
             (first && first->type && first->method ? " at " + first->type->name + "." + first->method->name : ""));
    return;
  }
  DepthGuard guard;
  const std::size_t persistent = listeners.size(), code = runtime_.size();
  for (std::size_t i = 0; i < persistent && i < listeners.size(); ++i) {
    const Listener& l = listeners[i];
    GameObject* target = l.target.Get();
    if (!target || !l.type || !l.method || target->IsDestroyRequested()) continue;
    Component* c = l.type->findOn(*target);
    if (!c) continue;
    // A copy: the call may clear or rebind this very listener.
    const Value arg = l.arg.kind == ValueKind::None ? value : l.arg;
    const MethodInfo* m = l.method;
    m->invoke(*c, arg);
  }
  for (std::size_t i = 0; i < code && i < runtime_.size(); ++i) {
    const auto cb = runtime_[i];
    (*cb)(value);
  }
}

}  // namespace engine
