// The 3D-item registrations.
#include "core/ui/items3d/Items3DTypes.h"

#include "core/ui/items3d/Camera3DItem.h"
#include "core/ui/items3d/Camera3DItemToImage.h"
#include "core/ui/items3d/Camera3DManager.h"

namespace quibbo {

// Each call adds its own types to the same registry. The StringEvent records have a separate
// function, not called here.
void RegisterItems3DTypes(engine::TypeRegistry& r) {
  RegisterCamera3DItem(r);
  RegisterCamera3DItemToImage(r);
  RegisterCamera3DManager(r);
}

}  // namespace quibbo
