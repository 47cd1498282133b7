// Delivering one pointer event to the components of an object that implement its handler
// interface, and finding the object that handles an event for a hit (itself or the nearest
// parent with a handler — a press on a button's label reaches the button).
#pragma once

#include "engine/object/GameObject.h"

namespace engine {

template <class Handler>
bool HasHandler(const GameObject& g) {
  for (const auto& c : g.components())
    if (dynamic_cast<Handler*>(c.get()) && c->isActiveAndEnabled() && !c->IsDestroyRequested()) return true;
  return false;
}

// Calls `call(handler)` on every live, enabled component of `target` implementing Handler, in
// component order. A handler may deactivate or destroy the object, or add components: the
// object is checked again after each call and delivery stops once it is gone or inactive.
// Returns whether any handler was called.
template <class Handler, class Call>
bool Execute(GameObject* target, Call call) {
  if (!target) return false;
  const Ref<GameObject> alive(target);
  bool any = false;
  for (std::size_t i = 0; i < target->components().size(); ++i) {
    Component* c = target->components()[i].get();
    auto* h = dynamic_cast<Handler*>(c);
    if (!h || !c->isActiveAndEnabled() || c->IsDestroyRequested()) continue;
    any = true;
    call(*h);
    if (!alive || alive->IsDestroyRequested() || !alive->activeInHierarchy()) break;
  }
  return any;
}

// `start` or its nearest parent that has an enabled component implementing Handler, or null.
template <class Handler>
GameObject* GetEventHandler(GameObject* start) {
  for (GameObject* g = start; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
    if (HasHandler<Handler>(*g)) return g;
  return nullptr;
}

// Execute on GetEventHandler(start); returns the object that took the event, or null.
template <class Handler, class Call>
GameObject* ExecuteHierarchy(GameObject* start, Call call) {
  GameObject* h = GetEventHandler<Handler>(start);
  if (h) Execute<Handler>(h, call);
  return h;
}

}  // namespace engine
