// The texture scroller.
#include "core/ui/display/TileOffset.h"

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Mesh.h"

namespace quibbo {

// Adds to a texture offset every frame and writes it to the mesh's shared material; without a mesh
// renderer it does nothing.
void TileOffset::Awake() { meshRenderer = gameObject().GetComponent<engine::MeshRenderer>(); }

void TileOffset::Update() {
  if (!meshRenderer) return;
  const float dt = world().time().deltaTime;
  // Scaling by the frame time keeps the speed independent of frame rate: 0.03 per second moves 0.3
  // in ten seconds.
  offset.x += xSpeed * dt;
  offset.y += ySpeed * dt;
  if (auto& shared = meshRenderer->sharedMaterial()) shared->SetTextureOffset("_MainTex", {offset.x, offset.y});
}

void RegisterTileOffset(engine::TypeRegistry& r) {
  r.Component<TileOffset>("TileOffset").Field("xSpeed", &TileOffset::xSpeed).Field("ySpeed", &TileOffset::ySpeed);
}

}  // namespace quibbo
