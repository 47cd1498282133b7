// The audio module's registrations: clip and mixer loaders, and the AudioSource component.
#pragma once

namespace engine {
class World;
void RegisterAudio(World& world);
}
