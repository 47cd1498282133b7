// The size classes of the block pool and their free lists.
#include "engine/base/BlockPool.h"

#include <new>

// Under a sanitizer every block goes to the heap and back, so that a frame used after it was
// freed is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define QUIBBO_POOL_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUIBBO_POOL_BLOCKS 0
#endif
#endif
#ifndef QUIBBO_POOL_BLOCKS
#define QUIBBO_POOL_BLOCKS 1
#endif

namespace engine {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // up to 32 * 64 = 2 KiB

struct FreeLink {
  FreeLink* next;
};

// Plain data with no destructor: blocks freed while the program winds down still find it.
thread_local FreeLink* tFree[kClasses];

// The class of a size, or kClasses when it is too large to pool.
std::size_t ClassOf(std::size_t size) {
  const std::size_t cls = size == 0 ? 0 : (size - 1) / kGranule;
  return QUIBBO_POOL_BLOCKS && cls < kClasses ? cls : kClasses;
}

}  // namespace

void* AllocateBlock(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls == kClasses) return ::operator new(size);
  FreeLink* head = tFree[cls];
  if (!head) return ::operator new((cls + 1) * kGranule);
  tFree[cls] = head->next;
  return head;
}

void FreeBlock(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t cls = ClassOf(size);
  if (cls == kClasses) {
    ::operator delete(block);
    return;
  }
  auto* link = static_cast<FreeLink*>(block);
  link->next = tFree[cls];
  tFree[cls] = link;
}

}  // namespace engine
