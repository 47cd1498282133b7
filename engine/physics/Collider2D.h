// Collider2D: the hit shape of an object, in the object's local space (its transform moves,
// turns and scales it), shifted by `offset`. Nothing moves by physics here: colliders only
// answer point and ray queries (engine/physics/Physics2D.h) and take pointer presses
// (engine/physics/PointerPress.h). A disabled collider, or one on an inactive object, is never hit.
// Triggers are hit like any other collider; the flag is kept for the scenes that set it.
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;  // local units

  // True when the world point (x, y) lies inside, taken in the collider's own plane.
  bool OverlapPoint(Vec2 worldPoint) const;
  // World distance along the 2D ray (origin, unit direction) at which it enters the shape: 0 when
  // the origin is inside, nothing when it misses within maxDistance.
  std::optional<float> Cast(Vec2 origin, Vec2 unitDirection, float maxDistance) const;
  // Distance along a 3D ray to the point where it crosses the collider's plane inside the shape.
  std::optional<float> IntersectRay(const Ray& ray, float maxDistance, Vec3* point = nullptr) const;
  // World depth of the collider's plane; smaller is nearer the camera.
  float depth() const;

 protected:
  // `p`, `o` and `d` are local and relative to the offset.
  virtual bool ContainsLocal(Vec2 p) const = 0;
  // Smallest t in [0, maxT] at which o + d·t crosses the outline.
  virtual std::optional<float> EnterLocal(Vec2 o, Vec2 d, float maxT) const = 0;
};

}  // namespace engine
