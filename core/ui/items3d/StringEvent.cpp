// Command words and their events.
#include "core/ui/items3d/StringEvent.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// The scan runs front to back, so a later entry with the same word is never reached. The result
// points into `list` and holds only until the list changes.
const engine::BoundEvent* StringEventCollection::Find(const std::string& command) const {
  for (const StringEvent& e : list)
    if (e.command == command) return &e.event;
  return nullptr;
}

void RegisterStringEvent(engine::TypeRegistry& r) {
  r.Record<StringEvent>("StringEvent").Field("command", &StringEvent::command).Field("event", &StringEvent::event);
  r.Record<StringEventCollection>("StringEventCollection").Field("list", &StringEventCollection::list);
}

}  // namespace quibbo
