// IndexEventSelection: events selected by an index. ExecureAtIndex(i) starts, for every event
// whose `index` is i, its own wait of that event's `time`, then fires it; several matching
// events run in parallel. The waits are routines of the object: none start on an inactive one.
#pragma once

#include <vector>

#include "core/timing/AdvancedTimingEvent.h"
#include "engine/object/Component.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class IndexEventSelection : public engine::Behaviour {
 public:
  std::vector<IndexedAdvancedTimingEvent> events;

  void ExecureAtIndex(int index);

 private:
  static engine::Routine FireAfter(engine::Ref<IndexEventSelection> self, std::size_t slot, float time);
};

void RegisterIndexEventSelection(engine::TypeRegistry& registry);

}  // namespace quibbo
