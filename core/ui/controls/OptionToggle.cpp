// OptionToggle: the stored option switches.
#include "core/ui/controls/OptionToggle.h"

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Keeps an on/off switch in step with a stored integer and tells its listeners which way it
// stands. Start settles `state` from the store, or seeds the store from it, and then announces it;
// Toggle flips, announces and stores. Both use KeyOf to turn the enum into the storage key through
// the EnumNames table, so renaming an entry there loses the values stored under the old name.
std::string OptionToggle::KeyOf(Settings option) {
  for (const auto& [name, value] : engine::EnumNames<Settings>::values)
    if (value == option) return name;
  return {};
}

int OptionToggle::GetOption(Settings option) {
  engine::World* w = engine::World::Current();
  return w ? w->settings().GetInt(KeyOf(option), 0) : 0;
}

void OptionToggle::Start() {
  // The qualifier is needed: inside this class plain `Settings` is the nested enum.
  engine::Settings& settings = world().settings();
  const std::string key = KeyOf(settingType);
  // Exactly 1 means on; another stored integer reads as off.
  if (settings.HasKey(key)) state = settings.GetInt(key) == 1;
  else settings.SetInt(key, state ? 1 : 0);
  // Runs even when the state did not change, so that listeners begin in line with the option.
  InvokeState();
}

void OptionToggle::InvokeState() {
  if (state) on.Invoke();
  else off.Invoke();
}

void OptionToggle::Toggle() {
  state = !state;
  // Listeners run before the write, so one that calls GetOption for this option still gets the
  // previous integer.
  InvokeState();
  world().settings().SetInt(KeyOf(settingType), state ? 1 : 0);
}

void RegisterOptionToggle(engine::TypeRegistry& r) {
  r.Enum<OptionToggle::Settings>("OptionToggle.Settings");
  r.Component<OptionToggle>("OptionToggle")
      .Field("settingType", &OptionToggle::settingType)
      .Field("state", &OptionToggle::state)
      .Field("on", &OptionToggle::on)
      .Field("off", &OptionToggle::off)
      .Method("InvokeState", &OptionToggle::InvokeState)
      .Method("Toggle", &OptionToggle::Toggle);
}

}  // namespace quibbo
