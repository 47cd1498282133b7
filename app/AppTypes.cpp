// The app shell's registrations: the menu, its characters and scenery, its screens.
#include "app/AppTypes.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

void RegisterAppTypes(engine::TypeRegistry& r) {
  (void)r;
}

}  // namespace quibbo
