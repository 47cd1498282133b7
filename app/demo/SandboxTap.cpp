// The showcase's tappable scenery.
#include "app/demo/SandboxTap.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo::demo {

void RegisterSandboxTap(engine::TypeRegistry& r) { r.Component<SandboxTap>("SandboxTap").Field("onTap", &SandboxTap::onTap); }

}  // namespace quibbo::demo
