// PersistantMenuController: the screen stack of an overlay canvas whose screens take the back key
// before the scene's own controllers. While its stack is not empty, every MenuController leaves
// the key to it.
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
};

void RegisterPersistantMenuController(engine::TypeRegistry& registry);

}  // namespace quibbo
