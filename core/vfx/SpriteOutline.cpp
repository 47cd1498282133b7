// The outline glow on a world sprite.
#include "core/vfx/SpriteOutline.h"

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"

namespace quibbo {

// Gives a sprite or mesh renderer its own outline material and refreshes the parameters every
// frame. Awake(), Update() and the registered method all go through Initialize(), whose flag lets
// only the first call create the material.
void SpriteOutline::Awake() {
  RoutinesBase::Awake();
  Initialize();
}

engine::Renderer* SpriteOutline::target() const {
  // The sprite wins when the object has both renderers.
  if (sprite) return sprite.Get();
  return skinnedMesh.Get();
}

void SpriteOutline::Initialize() {
  if (initialized) return;
  initialized = true;
  sprite = gameObject().GetComponent<engine::SpriteRenderer>();
  skinnedMesh = gameObject().GetComponent<engine::MeshRenderer>();
  material = engine::Material::Create("Custom/HSVRangeOutlineShader");
  material->name = "SpriteOutline (" + gameObject().name() + ")";
  if (engine::Renderer* r = target()) r->SetSharedMaterial(material);
}

void SpriteOutline::Update() {
  Initialize();
  engine::Renderer* r = target();
  // Parameters go to the material the renderer holds now, which is not necessarily `material` if
  // other code has replaced it.
  if (!r || !r->sharedMaterial()) return;
  WriteParameters(*r->sharedMaterial());
}

void SpriteOutline::OnDestroy() {
  material.reset();
  // The renderer still shares the outline material at this point; giving it another one releases
  // that share.
  if (engine::Renderer* r = target()) r->SetSharedMaterial(engine::Material::Create("Sprites/Default"));
}

void RegisterSpriteOutline(engine::TypeRegistry& r) {
  r.Component<SpriteOutline, OutlineBase>("SpriteOutline").Method("Initialize", &SpriteOutline::Initialize);
}

}  // namespace quibbo
