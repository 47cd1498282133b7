// The size classes of the block pool, their free lists and how they fill.
#include "engine/base/BlockPool.h"

#include <algorithm>
#include <cstdint>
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
constexpr std::size_t kPage = 4096;
constexpr std::size_t kReservedClasses = kReservedBlockSize / kGranule;
static_assert(kReservedBlockSize % kGranule == 0 && kReservedClasses <= kClasses);

struct FreeLink {
  FreeLink* next;
};

// Plain data with no destructor: blocks freed while the program winds down still find it.
thread_local FreeLink* tFree[kClasses];
thread_local std::uint32_t tFreeCount[kClasses];

// The class of a size, or kClasses when it is too large to pool.
std::size_t ClassOf(std::size_t size) {
  const std::size_t cls = size == 0 ? 0 : (size - 1) / kGranule;
  return QUIBBO_POOL_BLOCKS && cls < kClasses ? cls : kClasses;
}

void Push(std::size_t cls, void* block) {
  auto* link = static_cast<FreeLink*>(block);
  link->next = tFree[cls];
  tFree[cls] = link;
  ++tFreeCount[cls];
}

// Adds at least `blocks` free blocks to the class, a page's worth at least, cut from one
// allocation (never given back: its blocks live in the lists from now on).
void Refill(std::size_t cls, std::size_t blocks) {
  const std::size_t blockSize = (cls + 1) * kGranule;
  const std::size_t count = std::max({blocks, kPage / blockSize, std::size_t{2}});
  auto* run = static_cast<unsigned char*>(::operator new(count * blockSize));
  // Pushed from the end, so the first requests are served in address order.
  for (std::size_t i = count; i-- > 0;) Push(cls, run + i * blockSize);
}

}  // namespace

void* AllocateBlock(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  if (cls == kClasses) return ::operator new(size);
  if (!tFree[cls]) Refill(cls, 1);
  FreeLink* head = tFree[cls];
  tFree[cls] = head->next;
  --tFreeCount[cls];
  return head;
}

void FreeBlock(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t cls = ClassOf(size);
  if (cls == kClasses) {
    ::operator delete(block);
    return;
  }
  Push(cls, block);
}

void ReserveBlocks() {
  if (!QUIBBO_POOL_BLOCKS) return;
  for (std::size_t cls = 0; cls < kReservedClasses; ++cls)
    if (tFreeCount[cls] < kSpareBlocks) Refill(cls, kSpareBlocks - tFreeCount[cls]);
}

std::size_t FreeBlocks(std::size_t size) {
  const std::size_t cls = ClassOf(size);
  return cls == kClasses ? 0 : tFreeCount[cls];
}

bool BlocksArePooled() { return QUIBBO_POOL_BLOCKS != 0; }

}  // namespace engine
