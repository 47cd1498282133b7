// Random draws built on one Mersenne twister; each form documents its range.
#include "engine/frame/Random.h"

namespace engine {

float Random::Value() { return static_cast<float>(Next()) / 4294967295.0f; }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Lemire's multiply-shift: uniform enough for games and cheap.
  return min + static_cast<int>((static_cast<std::uint64_t>(Next()) * span) >> 32);
}

Vec2 Random::InsideUnitCircle() {
  for (;;) {
    Vec2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (p.SqrLength() <= 1.f) return p;
  }
}

Vec3 Random::InsideUnitSphere() {
  for (;;) {
    Vec3 p{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.f) return p;
  }
}

}  // namespace engine
