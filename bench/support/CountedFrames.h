// A benchmark loop of frames that also counts the heap allocations they make, as the counter
// "allocs/frame".
#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

void CountedFrames(benchmark::State& state, const std::function<void()>& frame);

}  // namespace bench
