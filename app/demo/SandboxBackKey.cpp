// The showcase's back-key listener.
#include "app/demo/SandboxBackKey.h"

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo::demo {

// Polls the Escape key on each update and passes the press on through a bound event, which
// registration exposes as a field.
void SandboxBackKey::Update() {
  if (world().input().GetKeyDown(engine::Key::Escape)) onBack.Invoke();
}

void RegisterSandboxBackKey(engine::TypeRegistry& r) {
  r.Component<SandboxBackKey>("SandboxBackKey").Field("onBack", &SandboxBackKey::onBack);
}

}  // namespace quibbo::demo
