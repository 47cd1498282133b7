// The outline glow on a UI image.
#include "core/vfx/UIOutline.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace quibbo {

void UIOutline::Awake() {
  RoutinesBase::Awake();
  Initialize();
}

void UIOutline::Initialize() {
  if (initialized) return;
  initialized = true;
  image = gameObject().GetComponent<engine::Image>();
  canvas = gameObject().GetComponentInParent<engine::Canvas>(true);
  material = engine::Material::Create("Custom/UIOutline");
  material->name = "UIOutline (" + gameObject().name() + ")";
  if (image) image->SetMaterial(material);
}

void UIOutline::Update() {
  Initialize();
  if (!image || !canvas) return;
  engine::Material* drawn = image->materialForRendering();
  if (!drawn) return;
  const engine::Vec3 p = transform().position();
  const engine::Vec3 c = canvas->transform().position();
  const engine::Vec3 s = canvas->transform().lossyScale();
  // A canvas of zero scale (fitted to an empty window) has no canvas units to speak of.
  // A name past the short-string size: made once, not every frame.
  static const std::string kAnchoredPosition = "_AnchoredPosition";
  if (s.x != 0 && s.y != 0) drawn->SetVector(kAnchoredPosition, {(p.x - c.x) / s.x, (p.y - c.y) / s.y, 0, 0});
  WriteParameters(*drawn);
}

void UIOutline::OnDestroy() {
  material.reset();
  if (image) image->SetMaterial(nullptr);
}

void RegisterUIOutline(engine::TypeRegistry& r) {
  r.Component<UIOutline, OutlineBase>("UIOutline").Method("Initialize", &UIOutline::Initialize);
}

}  // namespace quibbo
