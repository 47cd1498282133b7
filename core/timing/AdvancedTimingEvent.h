// AdvancedTimingEvent: one delayed event of a timed set — its delay in seconds and the event it
// fires; IndexedAdvancedTimingEvent adds the index it is selected by.
#pragma once

#include "engine/registry/BoundEvent.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

struct AdvancedTimingEvent {
  float time = 0;  // seconds
  engine::BoundEvent onTimerEnd;
};

struct IndexedAdvancedTimingEvent : AdvancedTimingEvent {
  int index = 0;
};

void RegisterAdvancedTimingEvent(engine::TypeRegistry& registry);

}  // namespace quibbo
