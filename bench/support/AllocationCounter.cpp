// The counting allocation functions: each forwards to the C library's own entry point.
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define QUIBBO_COUNT_ALLOCATIONS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define QUIBBO_COUNT_ALLOCATIONS 0
#endif
#endif
#ifndef QUIBBO_COUNT_ALLOCATIONS
#define QUIBBO_COUNT_ALLOCATIONS 1
#endif

namespace {
std::atomic<std::uint64_t> gAllocations{0};
#if QUIBBO_COUNT_ALLOCATIONS
inline void Count() { gAllocations.fetch_add(1, std::memory_order_relaxed); }
#endif
}  // namespace

namespace bench {
std::uint64_t AllocationCount() { return gAllocations.load(std::memory_order_relaxed); }
bool AllocationCountingWorks() { return QUIBBO_COUNT_ALLOCATIONS != 0; }
}  // namespace bench

#if QUIBBO_COUNT_ALLOCATIONS
// glibc exports its allocator under these names too, so no lookup (which may itself allocate)
// is needed to reach it.
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);

void* malloc(std::size_t n) noexcept {
  Count();
  return __libc_malloc(n);
}
void* calloc(std::size_t count, std::size_t n) noexcept {
  Count();
  return __libc_calloc(count, n);
}
void* realloc(void* p, std::size_t n) noexcept {
  Count();
  return __libc_realloc(p, n);
}
void free(void* p) noexcept { __libc_free(p); }
void* memalign(std::size_t alignment, std::size_t n) noexcept {
  Count();
  return __libc_memalign(alignment, n);
}
void* aligned_alloc(std::size_t alignment, std::size_t n) noexcept {
  Count();
  return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t n) noexcept {
  if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return 22;  // EINVAL
  Count();
  void* p = __libc_memalign(alignment, n);
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
}
#endif
