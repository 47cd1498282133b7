// The shape picker's registrations: the screen, then its tile.
#include "games/tracing/ShapeSelectTypes.h"

#include "games/tracing/ShapeSelectScreen.h"
#include "games/tracing/ShapeSelectScreenItem.h"

namespace quibbo {

void RegisterShapeSelectTypes(engine::TypeRegistry& r) {
  RegisterShapeSelectScreen(r);
  RegisterShapeSelectScreenItem(r);
}

}  // namespace quibbo
