// Circle hit tests.
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/Geometry2D.h"

namespace engine {

// Uses the shared circle test about the local origin, as the offset is already subtracted.
std::optional<float> CircleCollider2D::EnterLocal(Vec2 o, Vec2 d, float maxT) const {
  return geometry2d::RayCircle(o, d, {}, radius, maxT);
}

}  // namespace engine
