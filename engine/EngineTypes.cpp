// The engine's registrations, module by module.
#include "engine/EngineTypes.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/frame/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/PrefabLoader.h"
#include "engine/ui/UiTypes.h"

namespace engine {

// Passes each engine module the part of the world it registers with: the asset database, the type
// registry, or the whole world. RegisterAnimation needs the whole world, for it adds two loaders
// to the database and the Animator component to the registry.
void RegisterEngineTypes(World& world) {
  RegisterPrefabLoader(world.assets());
  RegisterRenderTypes(world);
  RegisterAudio(world);
  RegisterPhysics(world.types());
  RegisterAnimation(world);
  RegisterParticleSystem(world.types());
  RegisterParticleSystemRenderer(world.types());
  RegisterUiTypes(world.types());
}

}  // namespace engine
