// The animation module's registrations: clip and controller loaders, the Animator component.
#pragma once

namespace engine {
class World;
void RegisterAnimation(World& world);
}
