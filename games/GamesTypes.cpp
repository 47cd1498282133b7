// The minigames' registrations: one line per game, each game's own function next to its classes.
#include "games/GamesTypes.h"

#include "engine/registry/TypeRegistry.h"
#include "games/coloring/ColoringTypes.h"
#include "games/feeding/FeedingTypes.h"
#include "games/memory/MemoryTypes.h"
#include "games/tracing/ShapeSelectTypes.h"
#include "games/tracing/TracingTypes.h"

namespace quibbo {

void RegisterGamesTypes(engine::TypeRegistry& r) {
  RegisterShapeSelectTypes(r);
  RegisterTracingTypes(r);
  RegisterMemoryTypes(r);
  RegisterColoringTypes(r);
  RegisterFeedingTypes(r);
}

}  // namespace quibbo
