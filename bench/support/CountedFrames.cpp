// The frame loop counting allocations.
#include "support/CountedFrames.h"

#include <cstdint>

#include "support/AllocationCounter.h"

namespace bench {

void CountedFrames(benchmark::State& state, const std::function<void()>& frame) {
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) frame();
  // Counted before the counter is set: a new counter is a node of the library's own map.
  const std::uint64_t counted = AllocationCount() - before;
  state.counters["allocs/frame"] = static_cast<double>(counted) / static_cast<double>(state.iterations());
}

}  // namespace bench
