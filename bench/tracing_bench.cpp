// The tracing game's costs: judging one finger move against the longest stroke of the data (with
// heap allocations per judged move), and a frame of the tracing scene, drawn, while a finger
// traces (with allocations per frame).
#include <benchmark/benchmark.h>

#include <map>

#include "app/GameSetup.h"
#include "data/SerializedShapesData.h"
#include "engine/frame/World.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/SceneManager.h"
#include "games/tracing/TraceSpline.h"
#include "games/tracing/TracingGameScreen.h"
#include "support/AllocationCounter.h"
#include "support/BenchSummary.h"

namespace {

using engine::Vec2;
using quibbo::ShapeData;
using quibbo::ShapeSpline;
using quibbo::TracingGameScreen;

engine::WorldConfig Config() {
  engine::WorldConfig c;
  c.contentRoot = QUIBBO_CONTENT_DIR;
  c.seed = 7;
  return c;
}

struct TracingWorld {
  TracingWorld() : world(Config()) {
    quibbo::SetUpWorld(world);
    if (!world.scenes().LoadSceneNow("TracingMinigame")) return;
    world.Step(1.f / 60);
    screen = world.FindObjectOfType<TracingGameScreen>();
  }
  Vec2 World(const ShapeData& shape, const ShapeSpline& s, float t) const {
    const Vec2 q = s.PointOnSpline(t) * (shape.scale * 0.01f);
    return {q.x + shape.offset.x, -q.y + shape.offset.y};
  }
  engine::World world;
  TracingGameScreen* screen = nullptr;
};

// The longest stroke of the data, its shape and the shape's index in its group.
struct Longest {
  const ShapeData* shape = nullptr;
  int stroke = 0, index = 0;
};
Longest FindLongest(const quibbo::SerializedShapesData& data) {
  Longest best;
  float length = -1;
  std::map<std::string, int> counts;
  for (const ShapeData& shape : data.shapesData) {
    const int index = counts[shape.tag]++;
    for (std::size_t k = 0; k < shape.splines.size(); ++k) {
      const float l = shape.splines[k].bezierLength() * shape.scale;
      if (l > length) length = l, best = {&shape, static_cast<int>(k), index};
    }
  }
  return best;
}

void BM_JudgeMoveLongestStroke(benchmark::State& state) {
  TracingWorld t;
  if (!t.screen) return state.SkipWithError("the tracing scene did not load");
  TracingGameScreen& screen = *t.screen;
  const Longest longest = FindLongest(*screen.shapes);
  TracingGameScreen::TAG_TO_LOAD = longest.shape->tag;
  screen.currentlyLoaded = longest.index;
  screen.LoadShape(longest.index);
  const ShapeSpline& stroke = longest.shape->splines[static_cast<std::size_t>(longest.stroke)];
  // Positions 0.06 apart along the stroke, short of its end so the stroke never completes.
  std::vector<Vec2> path;
  const float length = stroke.bezierLength() * longest.shape->scale * 0.01f;
  for (float d = 0; d < length * 0.9f; d += 0.06f) path.push_back(t.World(*longest.shape, stroke, d / length));
  const auto restart = [&] {
    for (int k = 0; k < longest.stroke; ++k) screen.SetCurrentSpline(screen.splines[static_cast<std::size_t>(k) + 1]);
    screen.ResetCurrentSpline();
    screen.currentLoseLength = 0;
    screen.StartDraw(path.front());
    screen.ContinueDraw(path[1]);  // the first move of a line may find it without room yet
  };
  screen.ResetShape();
  restart();
  std::size_t next = 2;
  std::uint64_t allocations = 0, moves = 0;
  for (auto _ : state) {
    if (next == path.size()) {
      state.PauseTiming();
      screen.ResetShape();
      restart();
      next = 2;
      state.ResumeTiming();
    }
    const std::uint64_t before = bench::AllocationCount();
    screen.ContinueDraw(path[next++]);
    allocations += bench::AllocationCount() - before;
    ++moves;
  }
  state.counters["points"] = static_cast<double>(screen.CurrentSpline()->points.size());
  state.counters["allocs/move"] = static_cast<double>(allocations) / static_cast<double>(moves);
}
BENCHMARK(BM_JudgeMoveLongestStroke);

// A drawn frame of the scene at 1920 × 1080 while a finger traces "A" over and over, a move a
// frame, through every stage and on to the next letters.
void BM_TracingFrame(benchmark::State& state) {
  TracingGameScreen::TAG_TO_LOAD = "Letter";
  TracingWorld t;
  if (!t.screen) return state.SkipWithError("the tracing scene did not load");
  t.world.input().SetScreenSize({1920, 1080});
  std::string error;
  auto device = engine::RenderDevice::CreateHeadless(1920, 1080, error);
  if (!device) return state.SkipWithError(error.c_str());
  device->WatchSdlCalls({bench::PauseCounting, bench::ResumeCounting});  // counted as the other benches count
  engine::FrameRenderer frame(*device);
  engine::Camera* camera = engine::Camera::MainOf(t.world);
  const auto screenPoint = [&](Vec2 p) { return camera->WorldToScreenPoint({p.x, p.y, 0}).xy(); };
  using T = engine::InputEvent::Type;
  std::size_t stroke = 0;
  int step = 0;
  constexpr int kSteps = 60;
  const auto finger = [&] {
    const ShapeData& shape = *t.screen->currentShape;
    if (stroke >= shape.splines.size()) stroke = 0;
    const ShapeSpline& s = shape.splines[stroke];
    const Vec2 at = t.World(shape, s, static_cast<float>(step) / kSteps);
    const T type = step == 0 ? T::TouchDown : step > kSteps ? T::TouchUp : T::TouchMove;
    t.world.input().Push({type, 0, screenPoint(at), engine::Key::Unknown});
    if (++step > kSteps + 1) step = 0, ++stroke;
  };
  // Warm up: a few shapes traced, pools filled. Only the last second is drawn (enough for every
  // picture to be rasterised at its size): drawing all of it in the software renderer cost
  // minutes per run, since the benchmark library calls this function more than once.
  constexpr int kWarmUp = 600, kDrawnToSettle = 60;
  for (int i = 0; i < kWarmUp; ++i) {
    finger();
    t.world.Step(1.f / 60);
    if (i >= kWarmUp - kDrawnToSettle) frame.Render(t.world);
  }
  const std::uint64_t before = bench::AllocationCount();
  const bool draw = state.range(0) != 0;
  for (auto _ : state) {
    finger();
    t.world.Step(1.f / 60);
    if (draw) frame.Render(t.world);
  }
  state.counters["allocs/frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TracingFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::RunAndSummarise(argc, argv, {},
                                {{"tracing_judge_move", "BM_JudgeMoveLongestStroke", "", "us", 20},
                                 {"tracing_judge_allocs", "BM_JudgeMoveLongestStroke", "allocs/move", "allocs/move", 0},
                                 {"tracing_frame", "BM_TracingFrame/1", "", "ms", 16.7},
                                 {"tracing_frame_allocs", "BM_TracingFrame/1", "allocs/frame", "allocs/frame", 0}});
}
