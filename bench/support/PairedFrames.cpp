// The side-by-side timing of an engine frame and its twin.
#include "support/PairedFrames.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace bench {
namespace {

// CPU time of the calling thread in seconds: waiting, and work done on other threads, do not
// count. Only differences between two calls are used.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Takes a copy because nth_element reorders it. With an even count the result averages the upper
// middle and the largest value before it: {4, 1, 3, 2} gives (3 + 2) / 2 = 2.5.
double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  if (values.size() % 2) return *middle;
  return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

}  // namespace

void PairedFrames(benchmark::State& state, const std::function<void()>& engine, const std::function<void()>& twin) {
  auto timed = [](const std::function<void()>& frame, int frames) {
    const double start = ThreadSeconds();
    for (int i = 0; i < frames; ++i) frame();
    return ThreadSeconds() - start;
  };
  engine();
  twin();
  // The slower side sets one block length for both: 0.3 ms gives ceil(3.33) = 4 frames, 2 ms gives
  // 1. The 1e-9 floor prevents a division by zero when the clock shows no progress.
  const double longest = std::max(timed(engine, 1), timed(twin, 1));
  const int frames = std::clamp(static_cast<int>(std::ceil(1e-3 / std::max(longest, 1e-9))), 1, 256);
  auto block = [&](const std::function<void()>& frame) {
    frame();
    return timed(frame, frames);
  };

  std::vector<double> ratios;
  double engineSeconds = 0, twinSeconds = 0;
  bool engineFirst = true;
  for (auto _ : state) {
    double e = 0, t = 0;
    if (engineFirst) {
      e = block(engine);
      t = block(twin);
    } else {
      t = block(twin);
      e = block(engine);
    }
    engineFirst = !engineFirst;
    // A twin block that measured zero yields no ratio, though both times still enter the totals.
    if (t > 0) ratios.push_back(e / t);
    engineSeconds += e;
    twinSeconds += t;
  }
  // Frames timed per side: 100 iterations of 4 frames make 400.
  const double timedFrames = static_cast<double>(state.iterations()) * frames;
  state.counters["ratio"] = Median(std::move(ratios));
  state.counters["engine us"] = engineSeconds / timedFrames * 1e6;
  state.counters["twin us"] = twinSeconds / timedFrames * 1e6;
}

}  // namespace bench
