// GameSetup: what every run of the game — the executable, tests, benchmarks — sets up on a
// fresh world: the registered types of all layers and the build list of scenes.
#pragma once

#include <vector>
#include <string>

namespace engine { class World; }

namespace quibbo {

// The scenes the game can load by name: the five of the game and the developers' showcases.
const std::vector<std::string>& BuildList();
void SetUpWorld(engine::World& world);

}  // namespace quibbo
