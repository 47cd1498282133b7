// Registers the 3D items shown in UI images.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterItems3DTypes(engine::TypeRegistry& registry);
}
