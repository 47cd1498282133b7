// Registers the colouring game's components for scene data.
#include "games/coloring/ColoringTypes.h"

#include "games/coloring/ColoringGameColorWidget.h"
#include "games/coloring/ColoringGameScreen.h"
#include "games/coloring/ColoringMarker.h"
#include "games/coloring/ColoringShape.h"
#include "games/coloring/ColoringShapePiece.h"
#include "games/coloring/PolygonMesh2D.h"

namespace quibbo {

// Passes one registry through the register function of each colouring component, so a caller needs
// this single call. A new component of the game needs its own line here to be registered along
// with the rest.
void RegisterColoringTypes(engine::TypeRegistry& r) {
  RegisterColoringMarker(r);
  RegisterPolygonMesh2D(r);
  RegisterColoringShapePiece(r);
  RegisterColoringShape(r);
  RegisterColoringGameColorWidget(r);
  RegisterColoringGameScreen(r);
}

}  // namespace quibbo
