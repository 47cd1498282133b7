// BlockPool: recycled memory blocks for small objects the game makes and drops all the time
// (routine frames, named routines' records), so that a frame does not go to the heap for them.
// Blocks come in size classes of 64 bytes up to 2 KiB; larger requests go to the heap as usual.
// A freed block waits in its class for the next request of that size; blocks are never returned
// to the heap before the thread ends. Each thread has its own pool; a block may be freed on
// another thread than the one it came from (it then serves that thread). Under a sanitizer
// nothing is pooled, so that a block used after it was freed is still caught.
//
// How a class fills:
//
// | when                                   | what it gets                                       |
// |----------------------------------------|----------------------------------------------------|
// | a request finds the class empty        | a page's worth (4 KiB, two blocks at least) in one  |
// |                                        | allocation: the first use warms the class          |
// | ReserveBlocks() finds a small class    | topped up to kSpareBlocks free, a page at least, in |
// | (up to kReservedBlockSize) below spare | one allocation                                     |
//
// ReserveBlocks is for frames where an allocation harms nobody (a scene's quiet start, see the
// frame loop): the reactions to the child's first touches then find their blocks waiting.
#pragma once

#include <cstddef>

namespace engine {

// The free blocks ReserveBlocks keeps in each small class: one reaction of the game often starts
// several named routines at once, each a record and two frames.
inline constexpr std::size_t kSpareBlocks = 16;
// The classes ReserveBlocks keeps, in bytes: every routine frame and record of the game so far.
inline constexpr std::size_t kReservedBlockSize = 512;

void* AllocateBlock(std::size_t size);
// `size` must be the size the block was asked for.
void FreeBlock(void* block, std::size_t size) noexcept;

// Tops up this thread's small classes; allocates only for a class below its spare.
void ReserveBlocks();
// The free blocks of this thread waiting in the class of `size`: 0 when it is too large to
// pool, or nothing is pooled.
std::size_t FreeBlocks(std::size_t size);
// False where every block goes to the heap and back (a sanitizer build).
bool BlocksArePooled();

}  // namespace engine
