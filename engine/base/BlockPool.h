// BlockPool: recycled memory blocks for small objects the game makes and drops all the time
// (routine frames), so that a steady frame does not go to the heap for them. Blocks come in
// size classes of 64 bytes up to 2 KiB; larger requests go to the heap as usual. A freed block
// waits in its class for the next request of that size; blocks are never returned to the heap
// before the thread ends. Each thread has its own pool; a block may be freed on another thread
// than the one it came from (it then serves that thread). Under a sanitizer nothing is pooled.
#pragma once

#include <cstddef>

namespace engine {

void* AllocateBlock(std::size_t size);
// `size` must be the size the block was asked for.
void FreeBlock(void* block, std::size_t size) noexcept;

}  // namespace engine
