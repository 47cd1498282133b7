// Linear and radial fills of the unit square.
#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {


// Where a ray from `c` (inside or on the square) in direction `d` leaves the square.
Vec2 Exit(Vec2 c, Vec2 d) {
  float t = std::numeric_limits<float>::max();
  if (d.x > 1e-7f) t = std::min(t, (1 - c.x) / d.x);
  if (d.x < -1e-7f) t = std::min(t, -c.x / d.x);
  if (d.y > 1e-7f) t = std::min(t, (1 - c.y) / d.y);
  if (d.y < -1e-7f) t = std::min(t, -c.y / d.y);
  if (t == std::numeric_limits<float>::max()) t = 0;
  return c + d * t;
}

}  // namespace

void LinearFill(bool horizontal, int origin, float amount, std::vector<Vec2>& fan) {
  fan.clear();
  const float a = Clamp01(amount);
  if (a <= 0) return;
  const float lo = origin == 1 ? 1 - a : 0, hi = origin == 1 ? 1 : a;
  if (horizontal) fan = {{lo, 0}, {lo, 1}, {hi, 1}, {hi, 0}};
  else fan = {{0, lo}, {0, hi}, {1, hi}, {1, lo}};
}

void RadialFill(Vec2 c, Vec2 start, float sweepDegrees, std::vector<Vec2>& fan) {
  fan.clear();
  const float sweep = sweepDegrees * kDegToRad;
  if (std::fabs(sweep) < 1e-6f) return;
  const float dir = sweep < 0 ? -1.f : 1.f, span = std::fabs(sweep);
  const float a0 = std::atan2(start.y, start.x);
  // Turned from the start in the sweep's direction, in [0, 2π).
  auto turned = [&](Vec2 p) {
    float r = (std::atan2(p.y - c.y, p.x - c.x) - a0) * dir;
    while (r < 0) r += kTwoPi;
    while (r >= kTwoPi) r -= kTwoPi;
    return r;
  };
  // The rectangle's corners the sweep passes, on the stack: a fill that moves redraws every frame.
  struct Corner { float at; Vec2 p; };
  std::array<Corner, 4> corners;
  std::size_t n = 0;
  for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    if ((p - c).SqrLength() < 1e-10f) continue;  // the centre itself
    const float at = turned(p);
    if (at > 1e-5f && at < span - 1e-5f) corners[n++] = {at, p};
  }
  for (std::size_t i = 1; i < n; ++i)  // by angle; four at most
    for (std::size_t j = i; j > 0 && corners[j].at < corners[j - 1].at; --j) std::swap(corners[j], corners[j - 1]);
  fan.push_back(c);
  fan.push_back(Exit(c, start.Normalized()));
  for (std::size_t i = 0; i < n; ++i) fan.push_back(corners[i].p);
  const float a1 = a0 + sweep;
  fan.push_back(Exit(c, {std::cos(a1), std::sin(a1)}));
}

}  // namespace engine
