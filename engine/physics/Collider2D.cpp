// The shape-independent half of colliders: world to local space, ray set-up.
#include "engine/physics/Collider2D.h"

#include <cmath>

#include "engine/object/Transform.h"
#include "engine/physics/PointerPress.h"

namespace engine {

float Collider2D::depth() const { return transform().position().z; }

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  const Vec3 local = transform().InverseTransformPoint({worldPoint, depth()});
  return ContainsLocal(local.xy() - offset);
}

std::optional<float> Collider2D::Cast(Vec2 origin, Vec2 unitDirection, float maxDistance) const {
  if (OverlapPoint(origin)) return 0.f;
  if (unitDirection.SqrLength() < 1e-12f) return std::nullopt;
  const Mat34 toLocal = transform().WorldToLocal();
  const Vec2 o = toLocal.MultiplyPoint({origin, depth()}).xy() - offset;
  const Vec2 d = toLocal.MultiplyVector({unitDirection, 0}).xy();
  // The local ray keeps the world ray's parameter, so t is already a world distance.
  return EnterLocal(o, d, maxDistance);
}

std::optional<float> Collider2D::IntersectRay(const Ray& ray, float maxDistance, Vec3* point) const {
  const float length = ray.direction.Length();
  if (length < 1e-12f) return std::nullopt;
  const Vec3 dir = ray.direction / length;
  const Mat34 toLocal = transform().WorldToLocal();
  const Vec3 o = toLocal.MultiplyPoint(ray.origin);
  const Vec3 d = toLocal.MultiplyVector(dir);
  if (std::fabs(d.z) < 1e-9f) return std::nullopt;  // along the plane: no crossing point
  const float t = -o.z / d.z;
  if (t < 0 || t > maxDistance) return std::nullopt;
  const Vec3 hit = o + d * t;
  if (!ContainsLocal(hit.xy() - offset)) return std::nullopt;
  if (point) *point = ray.origin + dir * t;
  return t;
}


}  // namespace engine
