// quibbo: opens the game at its main menu, or runs any scene of the build list headless.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/RunOptions.h"
#include "engine/frame/World.h"
#include "engine/input/InputScript.h"
#include "engine/scene/SceneManager.h"

#ifndef QUIBBO_CONTENT_DIR
#define QUIBBO_CONTENT_DIR "content"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = quibbo::ParseRunOptions(args, error);
  if (!options) {
    std::fprintf(stderr, "quibbo: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(quibbo::RunOptionsHelp(), stdout);
    return 0;
  }

  engine::WorldConfig config;
  config.contentRoot = options->content.empty() ? QUIBBO_CONTENT_DIR : options->content;
  config.settingsPath = options->settings.empty() ? engine::Settings::DefaultPath() : std::filesystem::path(options->settings);
  config.seed = options->seeded ? options->seed
                                : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  engine::World world(config);
  quibbo::SetUpWorld(world);
  if (!options->language.empty()) world.settings().SetInt("LANGUAGE", options->language == "pa" ? 1 : 0);

  engine::InputScript script;
  if (!options->inputScript.empty()) {
    std::ifstream in(options->inputScript);
    std::stringstream text;
    text << in.rdbuf();
    if (!in || !engine::InputScript::Parse(text.str(), script, error)) {
      std::fprintf(stderr, "quibbo: %s: %s\n", options->inputScript.c_str(), in ? error.c_str() : "cannot be read");
      return 2;
    }
  }

  if (!world.scenes().LoadSceneNow(options->scene)) {
    std::fprintf(stderr, "quibbo: the scene \"%s\" could not be started\n", options->scene.c_str());
    return 1;
  }

  if (!options->headless) {
    std::fprintf(stderr, "quibbo: this build has no window yet; running headless (see --help)\n");
  }
  const int frames = options->frames > 0 ? options->frames : 600;
  const float dt = options->frameTime > 0 ? options->frameTime : 1.f / 60.f;
  for (int i = 0; i < frames; ++i) {
    script.Feed(world.time().frameCount + 1, world.input());
    world.Step(dt);
  }
  world.settings().Save();
  return 0;
}
