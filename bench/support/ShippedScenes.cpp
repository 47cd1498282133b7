// The scene lists of a set-up world.
#include "support/ShippedScenes.h"

#include <filesystem>

#include "app/GameSetup.h"
#include "engine/frame/World.h"
#include "engine/scene/SceneManager.h"

namespace bench {

std::vector<std::string> ShippedScenes() {
  engine::WorldConfig config;
  config.contentRoot = QUIBBO_CONTENT_DIR;
  engine::World world(config);
  quibbo::SetUpWorld(world);
  // The build list names the games' scenes before their files exist.
  const std::filesystem::path scenes = std::filesystem::path(QUIBBO_CONTENT_DIR) / "scenes";
  std::vector<std::string> names;
  for (const std::string& s : world.scenes().buildList())
    if (std::filesystem::exists(scenes / (s + ".json"))) names.push_back(s);
  for (const std::string& s : world.scenes().showcases())
    if (std::filesystem::exists(scenes / "showcases" / (s + ".json"))) names.push_back(s);
  return names;
}

}  // namespace bench
