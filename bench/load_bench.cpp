// Loading: every shipped scene loaded with its art rasterised at the 1080p size (the raster
// cache warm, as at every start but the first; and empty, as at the first), the same scene's art
// at 1×, 4× and 16× the pixels, and the cold start of the game to its first drawn frame as a
// whole process.
//
// Goals: a scene loads in at most 100 ms; the game starts and draws its first frame headless in
// at most 400 ms.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/RasterCache.h"
#include "engine/assets/SvgRasterizer.h"
#include "engine/frame/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/TextService.h"
#include "support/BenchSummary.h"
#include "support/ShippedScenes.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr float k1080p = 1080.f / 1000.f;  // raster pixels per SVG unit on a 1080-pixel-tall screen

engine::WorldConfig Config() {
  engine::WorldConfig c;
  c.contentRoot = QUIBBO_CONTENT_DIR;
  return c;
}

void Load(engine::World& world, const std::string& scene, benchmark::State& state) {
  world.assets().Clear();
  engine::TextService::Instance().ClearCache();
  if (!world.scenes().LoadSceneNow(scene)) state.SkipWithError("the scene did not load");
}

// `density` times the 1080p raster size in each direction; the cache is filled first.
void LoadScene(benchmark::State& state, const std::string& scene, float density) {
  engine::SvgTexture::SetDefaultScale(k1080p * density);
  engine::World world(Config());
  quibbo::SetUpWorld(world);
  Load(world, scene, state);
  for (auto _ : state) Load(world, scene, state);
}

void LoadSceneEmptyCache(benchmark::State& state, const std::string& scene) {
  engine::SvgTexture::SetDefaultScale(k1080p);
  engine::World world(Config());
  quibbo::SetUpWorld(world);
  const fs::path cache = engine::RasterCache::Shared().folder();
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ec;
    fs::remove_all(cache, ec);
    state.ResumeTiming();
    Load(world, scene, state);
    if (state.error_occurred()) break;
  }
}

// The game as a user starts it, headless, to its first frame drawn and written out.
void ColdStart(benchmark::State& state, const std::string& scene) {
  const std::string shot = (fs::temp_directory_path() / ("quibbo_bench_start_" + std::to_string(::getpid()) + ".png")).string();
  std::vector<std::string> args = {QUIBBO_EXECUTABLE, "--headless", "--scene", scene, "--frames", "1", "--screenshot", shot};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  auto run = [&] {
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 || waitpid(pid, &status, 0) != pid ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0)
      state.SkipWithError("the game did not start");
  };
  run();  // the raster cache filled, the files in the page cache: the start of every day but the first
  for (auto _ : state) run();
  fs::remove(shot);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::FigureRow> figures;
  const std::vector<std::string> scenes = bench::ShippedScenes();
  for (const std::string& scene : scenes) {
    benchmark::RegisterBenchmark(("LoadScene/" + scene).c_str(), LoadScene, scene, 1.f)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("LoadSceneEmptyCache/" + scene).c_str(), LoadSceneEmptyCache, scene)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::RegisterBenchmark(("ColdStart/" + scene).c_str(), ColdStart, scene)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(5);
    figures.push_back({"load_" + scene, "LoadScene/" + scene, "", "ms", 100});
    figures.push_back({"cold_start_" + scene, "ColdStart/" + scene + "/iterations:5/real_time", "", "ms", 400});
  }
  // How the load grows with the art's pixels: 1×, 4× and 16× (twice and four times the density),
  // on the media showcase (its art is a few pictures of every kind; the menu's at 16× would
  // need gigabytes).
  const std::string art = std::find(scenes.begin(), scenes.end(), "Sandbox") != scenes.end() ? "Sandbox" : "";
  if (!art.empty())
    for (int times : {1, 4, 16})
      benchmark::RegisterBenchmark(("LoadSceneArt/" + art + "/" + std::to_string(times)).c_str(), LoadScene, art,
                                   std::sqrt(static_cast<float>(times)))
          ->Unit(benchmark::kMillisecond);
  return bench::RunAndSummarise(argc, argv, {}, figures);
}
