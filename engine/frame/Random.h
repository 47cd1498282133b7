// Random: the engine's one random source. Seedable, so tests and recorded sessions replay.
#pragma once

#include <cstdint>
#include <random>

#include "engine/base/Math.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); draws_ = 0; }

  // A float in [0, 1].
  float Value();
  // A float in [min, max] (either order).
  float Range(float min, float max);
  // An int in [min, max) — max excluded; min when the range is empty.
  int Range(int min, int max);
  // A uniform point inside the unit circle / ball.
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

  // How many numbers have been drawn since the last seed: lets tests see that nothing was drawn.
  std::uint64_t draws() const { return draws_; }

 private:
  std::uint32_t Next() { ++draws_; return gen_(); }
  std::mt19937 gen_;
  std::uint64_t draws_ = 0;
};

}  // namespace engine
