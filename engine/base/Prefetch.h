// Prefetch: asking the memory for an object's cache lines ahead of reading them, for walks over
// objects spread over the heap, where each would otherwise wait on memory in turn.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Bytes [from, to) of the object at `object`, line by line.
inline void PrefetchBytes(const void* object, std::size_t from, std::size_t to) {
  const auto at = reinterpret_cast<std::uintptr_t>(object);
  for (std::uintptr_t line = (at + from) & ~std::uintptr_t{63}; line < at + to; line += 64)
    __builtin_prefetch(reinterpret_cast<const void*>(line));
}

}  // namespace engine
