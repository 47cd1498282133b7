// The engine's registrations, module by module.
#include "engine/EngineTypes.h"

#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/PrefabLoader.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(World& world) {
  RegisterPrefabLoader(world.assets());
  RegisterRenderTypes(world);
  RegisterUiTypes(world.types());
}

}  // namespace engine
