// PoolAllocator: a standard allocator over the block pool, for node containers and shared
// records the game makes and drops every few frames (named routines, their table entries), so
// that doing so in a steady frame does not go to the heap.
#pragma once

#include <cstddef>
#include <new>

#include "engine/base/BlockPool.h"

namespace engine {

template <class T>
class PoolAllocator {
 public:
  using value_type = T;
  // Blocks are aligned as operator new aligns.
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "the block pool keeps operator new's alignment");

  PoolAllocator() = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(AllocateBlock(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreeBlock(p, n * sizeof(T)); }

  template <class U>
  friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) noexcept {
    return true;
  }
};

}  // namespace engine
