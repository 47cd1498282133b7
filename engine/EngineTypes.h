// Registers every component type of the engine with a world's registry, and the engine's asset
// loaders with its asset database. Each module adds its own Register call here.
#pragma once

namespace engine {
class World;
void RegisterEngineTypes(World& world);
}
