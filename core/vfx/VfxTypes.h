// Registers the effect pool, the effects and the outlines.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterVfxTypes(engine::TypeRegistry& registry);
}
