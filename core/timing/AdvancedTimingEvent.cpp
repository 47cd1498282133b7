// The records of the timed sets.
#include "core/timing/AdvancedTimingEvent.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Registers the plain event record first, then the indexed one, which names it as its base and
// adds only the index field of its own.
void RegisterAdvancedTimingEvent(engine::TypeRegistry& r) {
  r.Record<AdvancedTimingEvent>("AdvancedTimingEvent")
      .Field("time", &AdvancedTimingEvent::time)
      .Field("onTimerEnd", &AdvancedTimingEvent::onTimerEnd);
  r.Record<IndexedAdvancedTimingEvent, AdvancedTimingEvent>("IndexedAdvancedTimingEvent")
      .Field("index", &IndexedAdvancedTimingEvent::index);
}

}  // namespace quibbo
