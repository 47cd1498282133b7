// Box hit tests.
#include "engine/physics/BoxCollider2D.h"

#include <cmath>
#include <vector>

#include "engine/physics/Geometry2D.h"

namespace engine {

// Tests points and rays against a rectangle centred on the local origin; its edges count as
// inside, and rays meet its corners as a closed path.
bool BoxCollider2D::ContainsLocal(Vec2 p) const {
  return std::fabs(p.x) <= size.x * 0.5f && std::fabs(p.y) <= size.y * 0.5f;
}

std::optional<float> BoxCollider2D::EnterLocal(Vec2 o, Vec2 d, float maxT) const {
  const Vec2 h = size * 0.5f;
  const std::vector<Vec2> corners{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
  return geometry2d::RayPath(o, d, corners, maxT);
}

}  // namespace engine
