// Events selected by index.
#include "core/timing/IndexEventSelection.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Starts one independent wait per matching event and fires that event when its time is up. The
// routine carries a position and a guarded reference, and looks the event up only after the wait.
void IndexEventSelection::ExecureAtIndex(int index) {
  for (std::size_t i = 0; i < events.size(); ++i)
    if (events[i].index == index) StartCoroutine(FireAfter(engine::Ref<IndexEventSelection>(this), i, events[i].time));
}

engine::Routine IndexEventSelection::FireAfter(engine::Ref<IndexEventSelection> self, std::size_t slot, float time) {
  co_yield engine::WaitForSeconds{time};
  IndexEventSelection* s = self.Get();
  // By now the behaviour may be gone or the list shorter; either ends the routine without firing.
  if (!s || slot >= s->events.size()) co_return;
  const engine::BoundEvent event = s->events[slot].onTimerEnd;  // a listener may change the list
  event.Invoke();
}

void RegisterIndexEventSelection(engine::TypeRegistry& r) {
  r.Component<IndexEventSelection>("IndexEventSelection")
      .Field("events", &IndexEventSelection::events)
      .Method("ExecureAtIndex", &IndexEventSelection::ExecureAtIndex);
}

}  // namespace quibbo
