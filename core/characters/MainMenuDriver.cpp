// MainMenuDriver: the slot the scenery finds the menu's driver in.
#include "core/characters/MainMenuDriver.h"

#include "engine/registry/TypeRegistry.h"

namespace quibbo {

void MainMenuDriver::Awake() {
  RoutinesBase::Awake();
  current = engine::Ref<MainMenuDriver>(this);
}

void RegisterMainMenuDriver(engine::TypeRegistry& r) {
  r.Enum<DaytimeMode>("DaytimeMode");
  r.Component<MainMenuDriver, RoutinesBase>("MainMenuDriver")
      .Field("daytimeMode", &MainMenuDriver::daytimeMode)
      .Method("ResetNoInputTimer", &MainMenuDriver::ResetNoInputTimer);
}

}  // namespace quibbo
