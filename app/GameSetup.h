// GameSetup: what every run of the game — the executable, tests, benchmarks — sets up on a
// fresh world: the registered types of all layers and the build list of scenes.
#pragma once

#include <vector>
#include <string>

namespace engine { class World; }

namespace quibbo {

// The scenes the game can load by name: the five of the game, and the developers' showcases
// (content/scenes/showcases/), which open with `--scene` but are no part of the game.
const std::vector<std::string>& BuildList();
const std::vector<std::string>& Showcases();
void SetUpWorld(engine::World& world);

}  // namespace quibbo
