// The renderer base: materials, bounds, sorting depth; and its registration.
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

// Gives renderers their shared behaviour: a material that is copied when first changed, a block of
// overrides, and default bounds and depth taken from the transform. A renderer starts on the
// shared material, and material() swaps in a private copy. The override block is kept apart from
// both, so setting it leaves the material alone. The enum name tables let registration expose the
// flags by name.
template <>
struct engine::EnumNames<engine::ShadowCastingMode> {
  static constexpr std::pair<const char*, ShadowCastingMode> values[] = {
      {"Off", ShadowCastingMode::Off}, {"On", ShadowCastingMode::On}, {"TwoSided", ShadowCastingMode::TwoSided},
      {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}};
};
template <>
struct engine::EnumNames<engine::LightProbeUsage> {
  static constexpr std::pair<const char*, LightProbeUsage> values[] = {
      {"Off", LightProbeUsage::Off}, {"BlendProbes", LightProbeUsage::BlendProbes},
      {"UseProxyVolume", LightProbeUsage::UseProxyVolume}, {"CustomProvided", LightProbeUsage::CustomProvided}};
};

namespace engine {

// Faces count as inside: with center x 0 and extent 2, x = 2 is contained and 2.1 is not.
bool Bounds::Contains(Vec3 p) const {
  const Vec3 d = p - center;
  return std::fabs(d.x) <= extents.x && std::fabs(d.y) <= extents.y && std::fabs(d.z) <= extents.z;
}

Material& Renderer::material() {
  // Owning alone is not enough, since SetMaterial(nullptr) sets the flag with no material behind
  // it; that case gets a default one here.
  if (!ownsMaterial_ || !sharedMaterial_) {
    sharedMaterial_ = sharedMaterial_ ? sharedMaterial_->Clone() : Material::Create("Sprites/Default");
    sharedMaterial_->name += " (Instance)";
    ownsMaterial_ = true;
  }
  return *sharedMaterial_;
}

void Renderer::SetPropertyBlock(const MaterialProperties& block) {
  if (!block_) {
    // A renderer without overrides allocates nothing for an empty block; once a block exists, an
    // empty one is copied in to clear it.
    if (block.empty()) return;
    block_ = std::make_unique<MaterialProperties>();
  }
  *block_ = block;  // kept once made: a block set every frame reuses its storage
}

void Renderer::GetPropertyBlock(MaterialProperties& out) const {
  if (block_) out = *block_;
  else out.Clear();
}

const MaterialProperties& Renderer::propertyBlock() const {
  // One empty block serves every renderer without its own, so the returned reference is valid
  // either way.
  static const MaterialProperties kNone;
  return block_ ? *block_ : kNone;
}

Bounds Renderer::bounds() const { return {transform().position(), {}}; }

float Renderer::sortingDepth() const { return transform().LocalToWorld().Translation().z; }

void RegisterRenderer(TypeRegistry& r) {
  r.Enum<ShadowCastingMode>("ShadowCastingMode");
  r.Enum<LightProbeUsage>("LightProbeUsage");
  r.Component<Renderer>("Renderer")
      .Field("sortingLayer", &Renderer::sortingLayer)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Property<std::shared_ptr<Material>>("material", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
      .Field("shadowCastingMode", &Renderer::shadowCastingMode)
      .Field("receiveShadows", &Renderer::receiveShadows)
      .Field("lightProbeUsage", &Renderer::lightProbeUsage);
  r.Component<SortingGroup>("SortingGroup")
      .Field("sortingLayer", &SortingGroup::sortingLayer)
      .Field("sortingOrder", &SortingGroup::sortingOrder);
}

}  // namespace engine
