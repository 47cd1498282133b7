// OptionToggle: a persistent on/off option — the audio switches and the narration language. Its
// stored-settings key is the name of its setting ("MASTER_AUDIO", "BG_AUDIO", "SFX",
// "LANGUAGE"), an integer 1 for on and 0 for off; "LANGUAGE" on means Punjabi and is also read
// by the audio player.
//
// Before the first frame a stored value wins over the scene's `state`; a key that is absent is
// written with the scene's `state`, so the scene value is the default of a first run.
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/object/Component.h"
#include "engine/registry/BoundEvent.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class OptionToggle : public engine::Behaviour {
 public:
  enum class Settings : std::int32_t { MASTER_AUDIO = 0, BG_AUDIO = 1, SFX = 2, LANGUAGE = 3 };

  Settings settingType = Settings::MASTER_AUDIO;
  bool state = false;
  engine::BoundEvent on;
  engine::BoundEvent off;

  void Start() override;

  void InvokeState();
  // Flips the option, tells the listeners, stores it. Bound to the option's button.
  void Toggle();

  // The stored integer of an option, 0 when it was never stored (or there is no world).
  static int GetOption(Settings option);
  static std::string KeyOf(Settings option);
};

void RegisterOptionToggle(engine::TypeRegistry& registry);

}  // namespace quibbo

template <>
struct engine::EnumNames<quibbo::OptionToggle::Settings> {
  using E = quibbo::OptionToggle::Settings;
  static constexpr std::pair<const char*, E> values[] = {
      {"MASTER_AUDIO", E::MASTER_AUDIO}, {"BG_AUDIO", E::BG_AUDIO}, {"SFX", E::SFX}, {"LANGUAGE", E::LANGUAGE}};
};
