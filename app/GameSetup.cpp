// Registration of every layer's types and the scene build list.
#include "app/GameSetup.h"

#include "app/AppTypes.h"
#include "app/shell/ShellTypes.h"
#include "app/demo/DemoBeat.h"
#include "app/demo/SandboxBackKey.h"
#include "app/demo/SandboxDrag.h"
#include "app/demo/SandboxSpin.h"
#include "app/demo/SandboxTap.h"
#include "core/CoreTypes.h"
#include "data/DataTypes.h"
#include "games/GamesTypes.h"
#include "engine/frame/World.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/EngineTypes.h"

namespace quibbo {

// Prepares a fresh world in one call: SetUpWorld registers the types of each layer, from the
// engine up to the demos, then hands the scene manager two lists of scene names. Both lists are
// function-local statics, built on first use and returned by reference, so callers share one copy
// that lives until the program ends.
const std::vector<std::string>& BuildList() {
  // The five scenes of the game; one per line.
  static const std::vector<std::string> kScenes = {
      "MainMenu",
      "TracingMinigame",
      "MatchingMinigame",
      "MemoryMinigame",
      "ColoringMinigame",
  };
  return kScenes;
}

const std::vector<std::string>& Showcases() {
  static const std::vector<std::string> kScenes = {
      "CoreDemo",
      "Sandbox",
      "MonsterParade",
      "UiSandbox",
      "EffectsShowcase",
      "UiShowcase",
  };
  return kScenes;
}

// Component types go to the world's type registry and data types to its assets, while the engine's
// own call takes the whole world. main runs this before it loads a scene.
void SetUpWorld(engine::World& world) {
  engine::RegisterEngineTypes(world);
  RegisterCoreTypes(world.types());
  RegisterDataTypes(world.assets());
  RegisterShellTypes(world.types());
  RegisterGamesTypes(world.types());
  RegisterAppTypes(world.types());
  demo::RegisterDemoTypes(world.types());
  demo::RegisterSandboxTypes(world.types());
  demo::RegisterSandboxDrag(world.types());
  demo::RegisterSandboxTap(world.types());
  demo::RegisterSandboxBackKey(world.types());
  world.scenes().SetBuildList(BuildList());
  world.scenes().SetShowcases(Showcases());
}

}  // namespace quibbo
