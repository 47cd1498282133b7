// TileOffset: scrolls the texture of its mesh's material ("_MainTex" offset) at a steady speed.
// It writes the shared material, so every renderer that uses the material scrolls with it.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class TileOffset : public engine::Behaviour {
 public:
  float xSpeed = 0.03f;  // texture units per second
  float ySpeed = 0.03f;
  engine::Vec4 offset{};  // x and y are used
  engine::Ref<engine::MeshRenderer> meshRenderer;  // found at creation

  void Awake() override;
  void Update() override;
};

void RegisterTileOffset(engine::TypeRegistry& registry);

}  // namespace quibbo
