// Registration of the rendering module.
#include "engine/render/RenderTypes.h"

#include "engine/assets/Sprite.h"
#include "engine/frame/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/Graphic.h"
#include "engine/render/Light2D.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/text/TextMesh.h"

namespace engine {

// Fills the world's two registries in one pass: asset loaders go into its asset database, then
// component types into its type registry. Renderer, the base, is registered ahead of the sprite,
// line and trail kinds. Text comes last and is handed the whole world instead of one registry.
void RegisterRenderTypes(World& world) {
  RegisterSpriteLoaders(world.assets());
  RegisterMaterialLoader(world.assets());
  RegisterRenderTextureLoader(world.assets());
  TypeRegistry& r = world.types();
  RegisterRenderer(r);
  RegisterSpriteRenderer(r);
  RegisterLineRenderer(r);
  RegisterTrailRenderer(r);
  RegisterMesh(r);
  RegisterCamera(r);
  RegisterLight2D(r);
  RegisterGraphic(r);
  RegisterGradient(r);
  RegisterTextTypes(world);
}

}  // namespace engine
