// ListenTo: targets sorted by kind.
#include "core/ui/controls/ListenTo.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Groups the listed targets by their listenValue when the component awakes, clearing the map first
// so that a repeated call does not double the entries; the map holds copies.
void ListenTo::Awake() {
  targetsByKind.clear();
  for (const ListenTarget& t : targets) targetsByKind[t.listenValue].push_back(t);
}

void RegisterListenTo(engine::TypeRegistry& r) {
  r.Enum<ListenValues>("ListenValues");
  r.Record<ListenTarget>("ListenTarget").Field("target", &ListenTarget::target).Field("listenValue", &ListenTarget::listenValue);
  // Only the list is registered; the map is derived from it.
  r.Component<ListenTo>("ListenTo").Field("targets", &ListenTo::targets);
}

}  // namespace quibbo
