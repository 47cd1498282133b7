// Pixel memory: plain allocations for small pictures, huge-page-aligned mappings for large ones.
#include "engine/assets/PixelMemory.h"

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace engine {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// What a surface's pixels came from; kept in its userdata, so FreePixels knows its own.
struct Block {
  static constexpr std::uint32_t kMark = 0x51425058;  // "QBPX"
  std::uint32_t mark = kMark;
  bool mapped = false;
  std::size_t length = 0;
};

void* Take(std::size_t bytes, Block& block) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (bytes >= kHugePage) {
    // Over-map by a huge page, keep the aligned middle: only whole aligned huge pages can be
    // backed by one.
    const std::size_t span = bytes + kHugePage;
    void* raw = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t length = (bytes + page - 1) / page * page;
    if (aligned > start) munmap(raw, aligned - start);
    if (const std::uintptr_t end = start + span; end > aligned + length) munmap(reinterpret_cast<void*>(aligned + length), end - aligned - length);
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    block.mapped = true;
    block.length = length;
    return reinterpret_cast<void*>(aligned);
  }
#endif
  block.length = bytes;
  return std::malloc(bytes);
}

void Give(void* pixels, const Block& block) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (block.mapped) {
    munmap(pixels, block.length);
    return;
  }
#endif
  std::free(pixels);
}

}  // namespace

Pixels NewPixels(int width, int height) {
  if (width <= 0 || height <= 0 || width > (1 << 14) || height > (1 << 14)) return nullptr;
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  auto* block = new (std::nothrow) Block;
  if (!block) return nullptr;
  void* pixels = Take(bytes, *block);
  SDL_Surface* s = pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  if (!s) {
    if (pixels) Give(pixels, *block);
    delete block;
    return nullptr;
  }
  s->userdata = block;
  return Pixels(s);
}

void FreePixels(SDL_Surface* surface) {
  if (!surface) return;
  auto* block = static_cast<Block*>(surface->userdata);
  if (block && (surface->flags & SDL_PREALLOC) && block->mark == Block::kMark) {
    void* pixels = surface->pixels;
    surface->userdata = nullptr;
    SDL_FreeSurface(surface);
    Give(pixels, *block);
    delete block;
    return;
  }
  SDL_FreeSurface(surface);
}

}  // namespace engine
