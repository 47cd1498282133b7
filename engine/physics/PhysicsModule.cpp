// Registering the colliders.
#include "engine/physics/PhysicsModule.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/registry/TypeRegistry.h"

namespace engine {

// Registers the collider components by name with their editable fields. Collider2D goes first and
// carries the shared isTrigger and offset; the three shapes name it as their base and add just
// their own dimensions or paths.
void RegisterPhysics(TypeRegistry& r) {
  r.Component<Collider2D>("Collider2D").Field("isTrigger", &Collider2D::isTrigger).Field("offset", &Collider2D::offset);
  r.Component<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size);
  r.Component<CircleCollider2D, Collider2D>("CircleCollider2D").Field("radius", &CircleCollider2D::radius);
  r.Component<PolygonCollider2D, Collider2D>("PolygonCollider2D").Field("paths", &PolygonCollider2D::paths);
}

}  // namespace engine
