// A colouring picture: its pieces, its completion and its fades.
#include "games/coloring/ColoringShape.h"

#include "core/tween/AlphaTween.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Material.h"
#include "games/coloring/ColoringGameScreen.h"
#include "games/coloring/ColoringMarker.h"
#include "games/coloring/ColoringShapePiece.h"

namespace quibbo {

// Collects the pieces among the child objects in Awake, then waits for a piece to call
// CheckCompleted after its fill. That check scans the whole list and, once no piece is left
// unfilled, calls the subscribers stored here by token. Pieces read the picked colour through
// selectedColor, which asks the screen given to SetData. Show and Hide play one alpha tween in
// opposite directions, and Disable takes its delay from the same tween.
int ColoringShape::SubscribeComplete(CompleteHandler handler) {
  onShapeComplete_.emplace_back(nextToken_, std::move(handler));
  // Tokens count up from 1 and are not handed out again, so a token already unsubscribed matches
  // no later entry.
  return nextToken_++;
}

void ColoringShape::UnsubscribeComplete(int token) {
  std::erase_if(onShapeComplete_, [token](const auto& entry) { return entry.first == token; });
}

engine::Color ColoringShape::selectedColor() const {
  const ColoringGameScreen* screen = gameplayScreen.Get();
  return screen ? screen->selectedColor : engine::Color{};
}

void ColoringShape::Awake() {
  RoutinesBase::Awake();
  isComplete = false;
  alphaTween = gameObject().GetComponent<AlphaTween>();
  pieces.clear();
  for (ColoringShapePiece* piece : gameObject().GetComponentsInChildren<ColoringShapePiece>()) pieces.emplace_back(piece);
}

void ColoringShape::SetData(ColoringGameScreen* screen) { gameplayScreen = screen; }

void ColoringShape::CheckCompleted() {
  // Comes before the early returns, so a fill that leaves the picture unfinished also restarts the
  // timer.
  if (ColoringGameScreen* screen = gameplayScreen.Get()) screen->ResetNoInputTimer();
  if (isComplete) return;  // raised once: a filled piece cannot be filled again
  for (const auto& piece : pieces)
    if (piece && !piece->colored) return;
  // Set before the handlers run, so a handler that calls CheckCompleted again stops at the guard
  // above.
  isComplete = true;
  const engine::Ref<ColoringShape> self(this);
  const auto handlers = onShapeComplete_;  // a handler may unsubscribe
  for (const auto& [token, handler] : handlers) {
    // A handler may destroy this picture; the local list outlives it, and this test ends the round
    // before a dead object is passed on.
    if (!self) return;
    handler(*this);
  }
}

void ColoringShape::Disable() {
  for (const auto& piece : pieces)
    if (piece) piece->Disable();
  // The fade is not started here: only its length is used, so a playbackTime of 0.5 gives a delay
  // of 0.5, and no tween gives 0.
  world().Destroy(&gameObject(), alphaTween ? alphaTween->playbackTime : 0.f);
}

void ColoringShape::Show() {
  if (!alphaTween) return;
  alphaTween->DoParse();
  alphaTween->PlayForward(true);
}

void ColoringShape::Hide() {
  if (!alphaTween) return;
  alphaTween->DoParse();
  alphaTween->PlayBackward(true);
}

void RegisterColoringShape(engine::TypeRegistry& r) {
  r.Component<ColoringShape, RoutinesBase>("ColoringShape")
      .Field("shapeName", &ColoringShape::shapeName)
      .Field("pieceMaterial", &ColoringShape::pieceMaterial)
      .Field("pieceMaterialUncolored", &ColoringShape::pieceMaterialUncolored)
      .Field("markerTemplate", &ColoringShape::markerTemplate)
      .Field("piecesRoot", &ColoringShape::piecesRoot)
      .Method("CheckCompleted", &ColoringShape::CheckCompleted)
      .Method("Show", &ColoringShape::Show)
      .Method("Hide", &ColoringShape::Hide);
}

}  // namespace quibbo
