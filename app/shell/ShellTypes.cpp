// The app shell's registrations.
#include "app/shell/ShellTypes.h"

#include "app/shell/GameManager.h"
#include "engine/platform/Haptics.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

// Gathers the shell's registrations in one call: the haptic enum directly, the manager through its
// own function.
void RegisterShellTypes(engine::TypeRegistry& r) {
  r.Enum<engine::HapticPattern>("HapticPattern");
  RegisterGameManager(r);
}

}  // namespace quibbo
