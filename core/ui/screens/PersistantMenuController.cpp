// PersistantMenuController: the overlay's stack and its back key.
#include "core/ui/screens/PersistantMenuController.h"

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Passes a back press to the top screen of the overlay's own stack, once TakesBackKey has settled
// for the frame that the press belongs here.
void PersistantMenuController::Awake() {
  current = this;
  CollectScreens();
  ClaimExtraScreens();
}

bool PersistantMenuController::TakesBackKey() {
  const std::uint64_t frame = world().time().frameCount;
  if (backSettledAt_ != frame) {
    backSettledAt_ = frame;
    backIsOurs_ = !screensStack.empty();
  }
  return backIsOurs_;
}

void PersistantMenuController::Update() {
  // The stack is tested again because the answer of TakesBackKey may date from earlier in the
  // frame; the stack can have emptied since, and back() on an empty one is undefined.
  if (!world().input().GetKeyDown(engine::Key::Escape) || !TakesBackKey() || screensStack.empty()) return;
  MenuScreen* top = screensStack.back().Get();
  if (top && top->interactable()) top->OnBack();
}

void RegisterPersistantMenuController(engine::TypeRegistry& r) {
  r.Component<PersistantMenuController, MenuController>("PersistantMenuController");
}

}  // namespace quibbo
