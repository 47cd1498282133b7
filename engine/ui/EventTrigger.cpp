// EventTrigger: firing the entries of one event.
#include "engine/ui/EventTrigger.h"

#include "engine/registry/TypeRegistry.h"

namespace engine {

void EventTrigger::Fire(EventTriggerType type, const PointerEventData& e) {
  const Ref<EventTrigger> self(this);
  for (std::size_t i = 0; i < triggers.size(); ++i) {
    if (triggers[i].eventID != type) continue;
    triggers[i].callback.Invoke(e.position);
    // A listener may have switched us off or asked for our end: the rest waits for another event.
    if (!self || IsDestroyRequested() || !isActiveAndEnabled()) return;
  }
}

void RegisterEventTrigger(TypeRegistry& r) {
  r.Enum<EventTrigger::EventTriggerType>("EventTriggerType");
  r.Record<EventTrigger::Entry>("EventTrigger.Entry")
      .Field("eventID", &EventTrigger::Entry::eventID)
      .Field("callback", &EventTrigger::Entry::callback);
  r.Component<EventTrigger>("EventTrigger").Field("triggers", &EventTrigger::triggers);
}

}  // namespace engine
