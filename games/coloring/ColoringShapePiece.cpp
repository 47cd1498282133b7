// A colouring piece: its dot, the fill rule and the fill.
#include "games/coloring/ColoringShapePiece.h"

#include "data/ColoringShapesData.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "games/coloring/ColoringGameScreen.h"
#include "games/coloring/ColoringMarker.h"
#include "games/coloring/ColoringShape.h"
#include "games/coloring/PolygonMesh2D.h"

namespace quibbo {

namespace {
constexpr float kDotInFront = 0.1f;  // world units nearer the camera than its piece
constexpr const char* kTint = "_Color";
}

void ColoringShapePiece::Awake() {
  colored = false;
  polygonCollider = gameObject().GetComponent<engine::PolygonCollider2D>();
  meshRenderer = gameObject().GetComponent<engine::MeshRenderer>();
  // The override block is made now, holding the tint the unfilled look already has, so that
  // the fill only changes its value and a tap allocates nothing.
  if (engine::MeshRenderer* r = meshRenderer.Get()) {
    const engine::Material* unfilled = r->sharedMaterial().get();
    tint_.SetColor(kTint, unfilled ? unfilled->GetColor(kTint) : engine::Color::White());
    r->SetPropertyBlock(tint_);
  }
  shapeData = gameObject().GetComponentInParent<ColoringShape>();
  ColoringShape* shape = shapeData.Get();
  if (!shape || !shape->markerTemplate) return;
  engine::GameObject* dot = world().Instantiate(shape->markerTemplate->gameObject(), &transform());
  // The dot's place is authored in the picture's own units, so it stays on its piece wherever
  // and at whatever size the picture is shown.
  const engine::Vec3 at = shape->transform().TransformPoint({markerLocation.x, markerLocation.y, 0});
  dot->transform().SetPosition({at.x, at.y, transform().position().z - kDotInFront});
  marker = dot->GetComponent<ColoringMarker>();
  if (marker) marker->SetData(color);
}

void ColoringShapePiece::OnPointerPress(const engine::PointerPress&) {
  ColoringShape* shape = shapeData.Get();
  if (colored || !shape || !shape->gameplayScreen) return;
  if (SameColor(color, shape->selectedColor())) Color();
}

void ColoringShapePiece::Color() {
  colored = true;
  ColoringShape* shape = shapeData.Get();
  if (engine::MeshRenderer* r = meshRenderer.Get(); r && shape) {
    r->SetSharedMaterial(shape->pieceMaterial);
    // One filled material serves every piece; each shows its own colour through its tint.
    tint_.SetColor(kTint, color);
    r->SetPropertyBlock(tint_);
  }
  if (marker) marker->gameObject().SetActive(false);
  if (shape) shape->CheckCompleted();
}

void ColoringShapePiece::Disable() {
  if (polygonCollider) polygonCollider->SetEnabled(false);
}

void ColoringShapePiece::SetData() {
  ColoringShape* shape = shapeData ? shapeData.Get() : gameObject().GetComponentInParent<ColoringShape>();
  if (engine::MeshRenderer* r = meshRenderer.Get(); r && shape) r->SetSharedMaterial(shape->pieceMaterialUncolored);
  if (polygonCollider) polygonCollider->isTrigger = true;
}

void RegisterColoringShapePiece(engine::TypeRegistry& r) {
  r.Component<ColoringShapePiece>("ColoringShapePiece")
      .Field("zOffset", &ColoringShapePiece::zOffset)
      .Field("color", &ColoringShapePiece::color)
      .Field("markerLocation", &ColoringShapePiece::markerLocation)
      .Field("mesh", &ColoringShapePiece::mesh)
      .Method("Color", &ColoringShapePiece::Color)
      .Method("Disable", &ColoringShapePiece::Disable);
}

}  // namespace quibbo
