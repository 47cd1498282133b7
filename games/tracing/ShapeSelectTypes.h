// Registers the shape picker.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterShapeSelectTypes(engine::TypeRegistry& registry);
}
