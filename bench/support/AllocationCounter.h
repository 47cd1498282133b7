// Counts every heap allocation of the process — malloc, calloc, realloc, aligned allocations,
// and with them operator new — so benchmarks and the allocation test report the same figure.
// Linking AllocationCounter.cpp puts the counting functions in front of the C library's. A
// sanitizer build keeps the sanitizer's own allocator: there nothing is counted.
#pragma once

#include <cstdint>

namespace bench {
// Allocations since the process started.
std::uint64_t AllocationCount();
// False in a sanitizer build, where AllocationCount() stays 0.
bool AllocationCountingWorks();
// Between the two, allocations on this thread are not counted (pauses nest): what a library
// allocates for itself inside its own calls is left out (engine::RenderDevice::WatchSdlCalls).
void PauseCounting();
void ResumeCounting();
}  // namespace bench
