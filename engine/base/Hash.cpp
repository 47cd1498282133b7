// Word-at-a-time hashing with a 64-bit finaliser per word.
#include "engine/base/Hash.h"

#include <cstring>

namespace engine {
namespace {
// Hashing takes 32 bytes a round across four lanes, folds the lanes into one word, then adds the
// remaining whole words and the tail. For 45 bytes that is one round, one word and a tail of five
// bytes.
std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  x ^= x >> 33;
  return x;
}
}  // namespace

std::uint64_t Hash64(const void* data, std::size_t size, std::uint64_t seed) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::uint64_t h = Mix(seed + 0x9e3779b97f4a7c15ull) ^ (size * 0x9e3779b97f4a7c15ull);
  // Four lanes keep the multiplies of neighbouring words independent.
  std::uint64_t lane[4] = {h, h ^ 0x1, h ^ 0x2, h ^ 0x3};
  while (size >= 32) {
    for (auto& l : lane) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      l = Mix(l ^ w) + 0x9e3779b97f4a7c15ull;
      p += 8;
    }
    size -= 32;
  }
  h = Mix(lane[0] ^ Mix(lane[1] ^ Mix(lane[2] ^ Mix(lane[3]))));
  while (size >= 8) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    h = Mix(h ^ w);
    p += 8;
    size -= 8;
  }
  std::uint64_t tail = 0;
  std::memcpy(&tail, p, size);
  // At most seven bytes are left here, so the tail's length fits in three bits near the top of the
  // word.
  return Mix(h ^ tail ^ (static_cast<std::uint64_t>(size) << 59));
}

}  // namespace engine
