// ColoringShapePiece: one piece of a colouring picture — a flat polygon drawn grey until it is
// filled, with a dot of the colour it wants. A tap fills it when that colour is the one picked.
//
// | state    | material                 | dot    | a tap with its colour picked |
// |----------|--------------------------|--------|------------------------------|
// | unfilled | the picture's uncoloured | shown  | Color()                      |
// | filled   | the picture's filled,    | hidden | nothing                      |
// |          | tinted with `color`      |        |                              |
// | disabled | as it was                | as was | nothing (the collider is off)|
#pragma once

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/physics/PointerPress.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
class PolygonCollider2D;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class ColoringMarker;
class ColoringShape;
class PolygonMesh2D;

class ColoringShapePiece : public engine::Behaviour, public engine::PointerPressReceiver {
 public:
  int zOffset = 0;
  engine::Color color{1, 1, 1, 1};
  engine::Vec3 markerLocation{};
  engine::Ref<engine::PolygonCollider2D> polygonCollider;
  engine::Ref<PolygonMesh2D> mesh;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<ColoringShape> shapeData;
  bool colored = false;
  engine::Ref<ColoringMarker> marker;

  // Finds its parts and its picture and places its dot.
  void Awake() override;
  void Color();
  void Disable();
  // Authoring: the uncoloured look and a trigger collider.
  void SetData();

  void OnPointerPress(const engine::PointerPress& press) override;

 private:
  engine::MaterialProperties tint_;  // the renderer's override block, kept to be set again
};

void RegisterColoringShapePiece(engine::TypeRegistry& registry);

}  // namespace quibbo
