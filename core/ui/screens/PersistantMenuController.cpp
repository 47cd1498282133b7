// PersistantMenuController: the overlay's stack and its back key.
#include "core/ui/screens/PersistantMenuController.h"

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

void PersistantMenuController::Awake() {
  current = this;
  CollectScreens();
  ClaimExtraScreens();
}

void PersistantMenuController::Update() {
  if (!world().input().GetKeyDown(engine::Key::Escape) || screensStack.empty()) return;
  MenuScreen* top = screensStack.back().Get();
  if (top && top->interactable()) top->OnBack();
}

void RegisterPersistantMenuController(engine::TypeRegistry& r) {
  r.Component<PersistantMenuController, MenuController>("PersistantMenuController");
}

}  // namespace quibbo
