// Registers the memory game's components for scene data.
#include "games/memory/MemoryTypes.h"

#include "games/memory/ButtonModeSelect.h"
#include "games/memory/MatchingAppPiece.h"
#include "games/memory/MemoryMinigameScreen.h"

namespace quibbo {

void RegisterMemoryTypes(engine::TypeRegistry& r) {
  RegisterMatchingAppPiece(r);
  RegisterButtonModeSelect(r);
  RegisterMemoryMinigameScreen(r);
}

}  // namespace quibbo
