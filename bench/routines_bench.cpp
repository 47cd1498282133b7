// Frame cost of the engine's object model: 10 000 behaviours (times the argument), each with an
// Update and an idle routine, stepped by the frame loop — against a hand-written loop making the
// same calls and resumes, apart and side by side — and heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/frame/World.h"
#include "support/BenchSummary.h"
#include "support/CountedFrames.h"
#include "support/PairedFrames.h"

namespace {

constexpr int kBehaviours = 10000;

struct Idle : engine::Component {
  int updates = 0;
  void Update() override { ++updates; }
  static engine::Routine Forever(int* ticks) {
    for (;;) {
      co_yield nullptr;
      ++*ticks;
    }
  }
  int ticks = 0;
};

// The behaviours in a world, stepped by its frame loop.
struct EngineBehaviours {
  explicit EngineBehaviours(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      auto* c = world.CreateGameObject("b")->AddComponent<Idle>();
      c->StartCoroutine(Idle::Forever(&c->ticks));
    }
    for (int i = 0; i < 10; ++i) Frame();  // reach the steady state
  }
  void Frame() { world.Step(1.f / 60); }
  engine::World world;
};

// The same calls without the engine: a virtual Update and a coroutine resume per behaviour.
struct HandBehaviours {
  explicit HandBehaviours(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      auto* c = world.CreateGameObject("b")->AddComponent<Idle>();
      behaviours.push_back(c);
      routines.push_back(Idle::Forever(&c->ticks));
      routines.back().MoveNext();
    }
  }
  void Frame() {
    for (engine::Component* c : behaviours) c->Update();
    for (auto& r : routines) r.MoveNext();
    benchmark::ClobberMemory();
  }
  engine::World world;  // only to own the objects
  std::vector<Idle*> behaviours;
  std::vector<engine::Routine> routines;
};

void EngineFrame(benchmark::State& state) {
  EngineBehaviours engine(kBehaviours * state.range(0));
  bench::CountedFrames(state, [&] { engine.Frame(); });
}
BENCHMARK(EngineFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void HandWrittenLoop(benchmark::State& state) {
  HandBehaviours hand(kBehaviours * state.range(0));
  for (auto _ : state) hand.Frame();
}
BENCHMARK(HandWrittenLoop)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// Both side by side, at the size of the row (bench/support/PairedFrames.h says why no larger).
void Paired(benchmark::State& state) {
  EngineBehaviours engine(kBehaviours * state.range(0));
  HandBehaviours hand(kBehaviours * state.range(0));
  bench::PairedFrames(state, [&] { engine.Frame(); }, [&] { hand.Frame(); });
}
BENCHMARK(Paired)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunAndSummarise(argc, argv, {{"routines_10k_behaviours", "Paired/1", 1.5}},
                                {{"routines_allocations", "EngineFrame/1", "allocs/frame", "allocs/frame", 0}});
}
