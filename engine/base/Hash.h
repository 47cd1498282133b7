// Hash64: a fast, well-mixed 64-bit hash of bytes, for cache keys and checksums (not for security).
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Different seeds give independent hashes of the same bytes (a key and a check beside it).
std::uint64_t Hash64(const void* data, std::size_t size, std::uint64_t seed = 0);

}  // namespace engine
