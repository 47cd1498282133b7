// Linear and radial fills of the unit square.
#include "engine/ui/FillGeometry.h"

#include <algorithm>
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
  struct Corner { float at; Vec2 p; };
  std::vector<Corner> corners;
  for (Vec2 p : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    if ((p - c).SqrLength() < 1e-10f) continue;  // the centre itself
    const float at = turned(p);
    if (at > 1e-5f && at < span - 1e-5f) corners.push_back({at, p});
  }
  std::sort(corners.begin(), corners.end(), [](const Corner& x, const Corner& y) { return x.at < y.at; });
  fan.push_back(c);
  fan.push_back(Exit(c, start.Normalized()));
  for (const Corner& k : corners) fan.push_back(k.p);
  const float a1 = a0 + sweep;
  fan.push_back(Exit(c, {std::cos(a1), std::sin(a1)}));
}

}  // namespace engine
