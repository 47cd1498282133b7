// The engine's registrations, module by module.
#include "engine/EngineTypes.h"

#include "engine/audio/AudioModule.h"
#include "engine/frame/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/scene/PrefabLoader.h"

namespace engine {

void RegisterEngineTypes(World& world) {
  RegisterPrefabLoader(world.assets());
  RegisterAudio(world);
  RegisterRenderTypes(world);
  RegisterPhysics(world.types());
}

}  // namespace engine
