// SpriteOutline: the outline glow on a world sprite, or — without one — on a mesh renderer of the
// same object (how the skeletal characters' skinned meshes are drawn). Its private material
// ("Custom/HSVRangeOutlineShader") becomes the picture's shared material at set-up; on
// destruction the material goes and the picture gets a fresh default sprite material.
#pragma once

#include "core/vfx/OutlineBase.h"

namespace engine {
class MeshRenderer;
class Renderer;
class SpriteRenderer;
}  // namespace engine

namespace quibbo {

class SpriteOutline : public OutlineBase {
 public:
  engine::Ref<engine::SpriteRenderer> sprite;      // found at set-up; may be absent
  engine::Ref<engine::MeshRenderer> skinnedMesh;   // found at set-up; may be absent

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void Initialize() override;

 private:
  // The sprite, else the skinned mesh, else null.
  engine::Renderer* target() const;
};

void RegisterSpriteOutline(engine::TypeRegistry& registry);

}  // namespace quibbo
