// The hit-test module's registrations: the collider components.
#pragma once

namespace engine {
class TypeRegistry;
void RegisterPhysics(TypeRegistry& r);
}
