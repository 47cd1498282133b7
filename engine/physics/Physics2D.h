// Physics2D: point and ray queries over the live colliders of a world (the regular scene and the
// one that survives scene changes). Disabled colliders and inactive objects are never hit.
//
// Order of results, nearest the camera first:
// | query                      | sorted by                                                  |
// |----------------------------|------------------------------------------------------------|
// | OverlapPoint(All)          | depth (world z of the collider, smaller first)             |
// | Raycast(All)               | distance along the 2D ray, then depth                      |
// | GetRayIntersection(All)    | distance along the 3D ray (for the camera: depth)          |
// Ties go to the collider later in hierarchy order (depth first, a child after its parent, a
// later sibling after an earlier one; the surviving scene after the regular one): the one
// drawn over the other at the same depth.
#pragma once

#include <limits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Ref.h"
#include "engine/physics/Ray.h"

namespace engine {

class Collider2D;
class GameObject;
class World;

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vec2 point;          // world point where the ray entered (the origin when it started inside)
  float distance = 0;  // world units along the ray

  explicit operator bool() const { return static_cast<bool>(collider); }
  GameObject* gameObject() const;
};

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Collider2D* OverlapPoint(World& world, Vec2 point);
  static std::vector<Collider2D*> OverlapPointAll(World& world, Vec2 point);

  // A zero direction asks what lies at the origin, as a tap does.
  static RaycastHit2D Raycast(World& world, Vec2 origin, Vec2 direction, float distance = kInfinity);
  static std::vector<RaycastHit2D> RaycastAll(World& world, Vec2 origin, Vec2 direction, float distance = kInfinity);

  // A 3D ray (the camera's through a screen point) against every collider's plane.
  static RaycastHit2D GetRayIntersection(World& world, const Ray& ray, float distance = kInfinity);
  static std::vector<RaycastHit2D> GetRayIntersectionAll(World& world, const Ray& ray, float distance = kInfinity);

  // Every live collider, in hierarchy order.
  static std::vector<Collider2D*> AllColliders(World& world);
};

}  // namespace engine
