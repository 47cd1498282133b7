// The timed sets' registrations: the records first.
#include "core/timing/TimingTypes.h"

#include "core/timing/AdvancedTimingEvent.h"
#include "core/timing/AdvancedTimingEventsSet.h"
#include "core/timing/IndexEventSelection.h"
#include "core/timing/RandomEventSelection.h"
#include "core/timing/RandomTimingEvents.h"
#include "core/timing/RandomTimingEventsSet.h"

namespace quibbo {

// Registers the event records ahead of the behaviours whose fields hold them, then each behaviour
// through its own function, all into the caller's registry. A behaviour that depends on a record
// belongs after it.
void RegisterTimingTypes(engine::TypeRegistry& r) {
  RegisterAdvancedTimingEvent(r);
  RegisterAdvancedTimingEventsSet(r);
  RegisterIndexEventSelection(r);
  RegisterRandomEventSelection(r);
  RegisterRandomTimingEvents(r);
  RegisterRandomTimingEventsSet(r);
}

}  // namespace quibbo
