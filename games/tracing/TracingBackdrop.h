// TracingBackdrop: the background sprites of the tracing scene, one per display format (tablet,
// phone, tall phone), of which only the screen's own stays active. The scene's screen-shape
// classifier calls Use with the format's index; the tracing screen paints the active one.
#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine {
class SpriteRenderer;
class TypeRegistry;
}  // namespace engine

namespace quibbo {

class TracingBackdrop : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> formats;  // tablet, phone, tall phone

  // Activates format `index` and deactivates the others; an index outside the list changes nothing.
  void Use(int index);
};

void RegisterTracingBackdrop(engine::TypeRegistry& registry);

}  // namespace quibbo
