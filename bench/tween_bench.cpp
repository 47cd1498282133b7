// Frame cost of the tween engine: 5 000 (times the argument) ping-pong position tweens stepped by
// the frame loop, against a hand-written loop that advances and interpolates the same values and
// writes the same transforms, apart and side by side — and heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/tween/PositionTween.h"
#include "core/util/Utils.h"
#include "engine/frame/World.h"
#include "support/BenchSummary.h"
#include "support/CountedFrames.h"
#include "support/PairedFrames.h"

namespace {

constexpr int kTweens = 5000;
constexpr float kFrame = 1.f / 60;

// Pass lengths between 0.5 and 2.5 s, so passes end (and turn) on different frames.
float PlaybackTime(int i) { return 0.5f + static_cast<float>(i % 97) / 48.5f; }
engine::Vec3 To(int i) { return {static_cast<float>(i % 13), static_cast<float>(i % 7), 0}; }

// The tweens in a world, stepped by its frame loop.
struct EngineTweens {
  explicit EngineTweens(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      auto* t = world.CreateGameObject("t")->AddComponent<quibbo::PositionTween>();
      t->to = To(static_cast<int>(i));
      t->playbackTime = PlaybackTime(static_cast<int>(i));
      t->repeat = quibbo::RepeatType::PING_PONG;
      t->PlayForward(true);
    }
    for (int i = 0; i < 10; ++i) Frame();  // reach the steady state
  }
  void Frame() { world.Step(kFrame); }
  engine::World world;
};

// The same work without the engine: advance, ping-pong, curve, interpolate, write the transform.
// Each item has its curve of its own, held inline as a tween holds its two-key curve, and blends
// as the tween does (the weight clamped, ends exact), so that both write the same positions.
struct HandTweens {
  explicit HandTweens(std::int64_t count) {
    const quibbo::EasingCurve linear = quibbo::Utils::CreateLinearCurve();
    for (std::int64_t i = 0; i < count; ++i)
      items.push_back({&world.CreateGameObject("t")->transform(), {}, To(static_cast<int>(i)),
                       PlaybackTime(static_cast<int>(i)), 0, false, quibbo::InlineCurve::Of(linear)});
  }
  void Frame() {
    for (Item& it : items) {
      it.value = engine::Clamp(it.value + kFrame / it.playbackTime, 0, 1);
      const float w = it.curve.Evaluate(it.value);
      const auto direction = it.backward ? quibbo::PlaybackDirection::BACKWARD : quibbo::PlaybackDirection::FORWARD;
      it.transform->SetLocalPosition(quibbo::Interpolate(it.from, it.to, w, direction, quibbo::Clamping::Clamped));
      if (it.value >= 1) {
        it.transform->SetLocalPosition(it.backward ? it.from : it.to);
        it.backward = !it.backward;
        it.value = 0;
      }
    }
    benchmark::ClobberMemory();
  }
  struct Item {
    engine::Transform* transform;
    engine::Vec3 from, to;
    float playbackTime, value;
    bool backward;
    quibbo::InlineCurve curve;
  };
  engine::World world;  // only to own the transforms
  std::vector<Item> items;
};

void EngineFrame(benchmark::State& state) {
  EngineTweens engine(kTweens * state.range(0));
  bench::CountedFrames(state, [&] { engine.Frame(); });
}
BENCHMARK(EngineFrame)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

void HandWrittenLoop(benchmark::State& state) {
  HandTweens hand(kTweens * state.range(0));
  for (auto _ : state) hand.Frame();
}
BENCHMARK(HandWrittenLoop)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// Both side by side, at the size of the row (bench/support/PairedFrames.h says why no larger).
void Paired(benchmark::State& state) {
  EngineTweens engine(kTweens * state.range(0));
  HandTweens hand(kTweens * state.range(0));
  bench::PairedFrames(state, [&] { engine.Frame(); }, [&] { hand.Frame(); });
}
BENCHMARK(Paired)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunAndSummarise(argc, argv, {{"tweens_5k_ping_pong", "Paired/1", 1.5}},
                                {{"tweens_allocations", "EngineFrame/1", "allocs/frame", "allocs/frame", 0}});
}
