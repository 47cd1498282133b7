// TopGameToast: its registration.
#include "core/ui/widgets/TopGameToast.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

void RegisterTopGameToast(engine::TypeRegistry& r) { r.Component<TopGameToast, GameToast>("TopGameToast"); }

}  // namespace quibbo
