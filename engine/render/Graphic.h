// Graphic: the base of everything drawn on a UI canvas (images, raw images, text labels). It
// carries the colour (alpha included) that fades and colour tweens write, and the material the
// canvas draws it with. The canvas (a ScreenDrawer) asks each graphic for its triangles in
// canvas order through PopulateMesh.
#pragma once

#include <memory>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Material.h"

namespace engine {

class DrawList;
class TypeRegistry;

class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  // The material set in data or code; null means the default UI material.
  const std::shared_ptr<Material>& material() const { return material_; }
  void SetMaterial(std::shared_ptr<Material> m) { material_ = std::move(m); }
  // What the canvas draws with: a private copy when one was asked for, else material().
  Material* materialForRendering() const { return material_.get(); }

  // Whether the pointer can hit this graphic (the UI's routing reads it).
  bool raycastTarget = true;

  // Appends this graphic's triangles; `list.mapping` is already the canvas's. `groupAlpha` is
  // the product of the UI groups above it.
  virtual void PopulateMesh(DrawList& list, float groupAlpha) const { (void)list; (void)groupAlpha; }

 protected:
  Color color_ = Color::White();
  std::shared_ptr<Material> material_;
};

void RegisterGraphic(TypeRegistry& r);

}  // namespace engine
