// The rendering module's registrations: its component types and its asset loaders (sprites,
// textures, materials, fonts).
#pragma once

namespace engine {
class World;
void RegisterRenderTypes(World& world);
}
