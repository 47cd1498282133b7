// SameBits: whether two values of a plain struct of floats are the same bit for bit — the test a
// kept result uses to tell that what it was made from did not change. A NaN is the same as
// itself and -0 differs from 0, so the same inputs and only they give back what they made.
#pragma once

#include <cstring>

namespace engine {

template <class T>
bool SameBits(const T& a, const T& b) {
  static_assert(sizeof(T) % sizeof(float) == 0 && alignof(T) == alignof(float), "floats only, no padding");
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
