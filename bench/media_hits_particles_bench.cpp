// Costs of the media systems that run every frame or every tap: a tap's hit test over a
// colouring picture's worth of concave pieces, a frame of confetti, a frame of animated
// characters — each with heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <unistd.h>

#include "engine/EngineTypes.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/frame/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "support/AllocationCounter.h"

namespace {

namespace fs = std::filesystem;

// A 24-point star: concave, like the pieces of a colouring picture.
std::vector<engine::Vec2> Star(engine::Vec2 centre, float r) {
  std::vector<engine::Vec2> pts;
  for (int i = 0; i < 24; ++i) {
    // Steps of 15 degrees with every odd point at half the radius: r = 0.8 alternates 0.8 and 0.4,
    // which makes twelve spikes.
    const float a = static_cast<float>(i) * 6.2831853f / 24.f, rr = i % 2 ? r * 0.5f : r;
    pts.push_back(centre + engine::Vec2{std::cos(a), std::sin(a)} * rr);
  }
  return pts;
}

void TapOverPieces(benchmark::State& state) {
  engine::World world;
  engine::RegisterEngineTypes(world);
  const int pieces = static_cast<int>(state.range(0));
  for (int i = 0; i < pieces; ++i) {
    auto* g = world.CreateGameObject("piece");
    // Rows of 20, one unit apart, each piece at its own depth: i = 25 lands at (-5, -4, -0.25).
    // Spikes reach 0.8, so neighbours in a row overlap.
    g->transform().SetLocalPosition({static_cast<float>(i % 20) - 10, static_cast<float>(i / 20) - 5, -0.01f * static_cast<float>(i)});
    g->AddComponent<engine::PolygonCollider2D>()->paths = {Star({0, 0}, 0.8f)};
  }
  float x = -10;
  for (auto _ : state) {
    // Moves the tap along a row so that successive tests meet different parts of the pieces; once
    // x has passed 10 it starts again at -10.
    x = x > 10 ? -10 : x + 0.37f;
    benchmark::DoNotOptimize(engine::Physics2D::OverlapPoint(world, {x, 0.3f}));
  }
}
BENCHMARK(TapOverPieces)->Arg(100)->Arg(400);

void ConfettiFrame(benchmark::State& state) {
  engine::World world;
  engine::RegisterEngineTypes(world);
  auto* ps = world.CreateGameObject("confetti")->AddComponent<engine::ParticleSystem>();
  // 500 a second living 4 seconds each gives 2000, just the cap below, so the count holds steady
  // once full. The 300 warm-up steps cover 5 seconds, longer than one lifetime.
  ps->rateOverTime = 500;
  ps->startLifetime = {4, 4};
  ps->maxParticles = 2000;
  ps->gravityModifier = 0.1f;
  ps->drag = 0.5f;
  ps->spread = 60;
  ps->angularVelocity = {-180, 180};
  ps->colorOverLifetime = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  for (int i = 0; i < 300; ++i) world.Step(1.f / 60);  // full: 2 000 particles
  // Read after the warm-up, so what the system allocates while filling is left out of the figure.
  const auto before = bench::AllocationCount();
  std::int64_t frames = 0;
  for (auto _ : state) {
    world.Step(1.f / 60);
    ++frames;
  }
  const auto counted = bench::AllocationCount() - before;  // before the counters: each is a node of a map
  state.counters["particles"] = ps->particleCount();
  state.counters["allocs/frame"] = static_cast<double>(counted) / static_cast<double>(frames);
}
BENCHMARK(ConfettiFrame);

void AnimatedCharactersFrame(benchmark::State& state) {
  // The process id in the name keeps benchmarks running at the same time out of each other's
  // folder.
  const fs::path root = fs::temp_directory_path() / ("quibbo_bench_anim_" + std::to_string(::getpid()));
  fs::create_directories(root / "animation");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // controller is loaded.
  std::ofstream(root / "animation/Idle.anim.json") << R"({ "loop": true, "curves": [
      { "path": "Body", "property": "Transform.localPosition.y", "interpolation": "smooth", "keys": [[0, 0], [0.5, 0.1], [1, 0]] },
      { "path": "Body/Arm", "property": "Transform.localEulerAngles.z", "keys": [[0, 0], [0.5, 20], [1, 0]] },
      { "path": "Body", "property": "Transform.localScale", "keys": [[0, [1, 1, 1]], [0.5, [1.05, 0.95, 1]], [1, [1, 1, 1]]] } ] })";
  std::ofstream(root / "animation/Quibbo.controller.json") << R"({ "states": [ { "name": "Idle", "clip": "animation/Idle.anim.json" } ] })";
  {
    // The world lives in this inner block, so it is destroyed before the folder it reads from is
    // removed.
    engine::WorldConfig config;
    config.contentRoot = root;
    engine::World world(config);
    engine::RegisterEngineTypes(world);
    auto controller = world.assets().Load<engine::AnimatorController>("animation/Quibbo.controller.json");
    for (int i = 0; i < 100; ++i) {
      auto* g = world.CreateGameObject("quibbo");
      auto* body = world.CreateGameObject("Body");
      // The hierarchy has to match the clip's paths, "Body" and "Body/Arm", seen from the object
      // that carries the Animator.
      body->transform().SetParent(&g->transform(), false);
      world.CreateGameObject("Arm")->transform().SetParent(&body->transform(), false);
      g->AddComponent<engine::Animator>()->controller = controller;
    }
    // Lets the animators start up before counting begins, so one-time allocations in these steps
    // do not weigh on the per-frame figure.
    for (int i = 0; i < 10; ++i) world.Step(1.f / 60);
    const auto before = bench::AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
      world.Step(1.f / 60);
      ++frames;
    }
    // The right side of an assignment is evaluated first, so the count is read before the
    // counter's own map node is allocated.
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
  }
  fs::remove_all(root);
}
BENCHMARK(AnimatedCharactersFrame);

}  // namespace

BENCHMARK_MAIN();
