// The minigames' registrations: one line per game, each game's own function next to its classes.
#include "games/GamesTypes.h"

#include "engine/registry/TypeRegistry.h"
#include "games/memory/MemoryTypes.h"

namespace quibbo {

void RegisterGamesTypes(engine::TypeRegistry& r) {
  (void)r;
  RegisterMemoryTypes(r);
}

}  // namespace quibbo
