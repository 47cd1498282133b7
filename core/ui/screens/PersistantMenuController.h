// PersistantMenuController: the screen stack of an overlay canvas whose screens take the back key
// before the scene's own controllers. While its stack is not empty, every MenuController leaves
// the key to it.
//
// Who has a press is settled once, at the first look in the frame, against the overlay's stack
// as it was then; so a press is handled once whichever controller updates first — a sheet that
// closes on back does not pass the same press on to the scene, and a scene screen that opens a
// sheet on back is not heard by the overlay too.
//
// Its creation step replaces the base one: it collects its screens and claims its extra
// screens, but makes no routine table, registers in no `menus` entry and computes no scaled
// sizes — named routines and LoadScene are not used on it. Enabling it does not make it
// MenuController::current; it keeps its own `current`.
#pragma once

#include "core/ui/screens/MenuController.h"

namespace quibbo {

class PersistantMenuController : public MenuController {
 public:
  inline static engine::Ref<PersistantMenuController> current;

  void Awake() override;
  void Update() override;
  void OnEnable() override {}

  // Whether this frame's back key belongs to the overlay (see above).
  bool TakesBackKey();

 private:
  std::uint64_t backSettledAt_ = 0;  // the frame in which the owner of the key was settled
  bool backIsOurs_ = false;
};

void RegisterPersistantMenuController(engine::TypeRegistry& registry);

}  // namespace quibbo
