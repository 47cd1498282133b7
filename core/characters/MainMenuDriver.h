// MainMenuDriver: the main menu's scene driver as the tappable scenery sees it. The scenery sits
// below the menu in the layers, so it reaches the driver through this base: it only tells it
// that the child is active, and asks whether the menu shows day or night.
#pragma once

#include <cstdint>

#include "core/routines/RoutinesBase.h"
#include "engine/base/EnumNames.h"
#include "engine/object/Ref.h"

namespace quibbo {

enum class DaytimeMode : std::int32_t { DAY = 0, NIGHT = 1 };

class MainMenuDriver : public RoutinesBase {
 public:
  // The driver of the main menu now loaded; empty in every other scene.
  inline static engine::Ref<MainMenuDriver> current;

  DaytimeMode daytimeMode = DaytimeMode::DAY;

  // The creation step: the routine table, then the slot.
  void Awake() override;
  // A tap on the scenery: the idle count starts again.
  virtual void ResetNoInputTimer() = 0;
};

void RegisterMainMenuDriver(engine::TypeRegistry& registry);

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::DaytimeMode> {
  static constexpr std::pair<const char*, quibbo::DaytimeMode> values[] = {{"DAY", quibbo::DaytimeMode::DAY},
                                                                           {"NIGHT", quibbo::DaytimeMode::NIGHT}};
};
