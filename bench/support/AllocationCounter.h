// Counts heap allocations made by the whole process, so benchmarks can report allocations per
// frame. Linking AllocationCounter.cpp replaces the global operator new.
#pragma once

#include <cstdint>

namespace bench {
std::uint64_t AllocationCount();
}
