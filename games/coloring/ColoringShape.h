// ColoringShape: one colouring picture on the screen — an object whose child objects are its
// pieces, with the two looks of a piece, the dot template and the palette. It raises
// `onShapeComplete` once, when the last piece is filled, and fades in and out as a whole.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/routines/RoutinesBase.h"
#include "data/ColoringShapesData.h"
#include "engine/base/Math.h"

namespace engine {
class Material;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class AlphaTween;
class ColoringGameScreen;
class ColoringMarker;
class ColoringShapePiece;

class ColoringShape : public RoutinesBase {
 public:
  using CompleteHandler = std::function<void(ColoringShape&)>;

  std::string shapeName = "Shape";
  std::shared_ptr<engine::Material> pieceMaterial;
  std::shared_ptr<engine::Material> pieceMaterialUncolored;
  engine::Ref<ColoringMarker> markerTemplate;
  ColorsList colors;
  engine::Ref<ColoringGameScreen> gameplayScreen;
  engine::Ref<AlphaTween> alphaTween;
  engine::Ref<engine::GameObject> piecesRoot;  // authored; nothing reads it
  bool isComplete = false;
  std::vector<engine::Ref<ColoringShapePiece>> pieces;

  // The completion notice: subscribers by token, so one can leave again.
  int SubscribeComplete(CompleteHandler handler);
  void UnsubscribeComplete(int token);

  engine::Color selectedColor() const;

  void Awake() override;
  void SetData(ColoringGameScreen* screen);
  void CheckCompleted();
  void Disable();
  void Show();
  void Hide();

 private:
  std::vector<std::pair<int, CompleteHandler>> onShapeComplete_;
  int nextToken_ = 1;
};

void RegisterColoringShape(engine::TypeRegistry& registry);

}  // namespace quibbo
