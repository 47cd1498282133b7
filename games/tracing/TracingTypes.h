// Registers the tracing game's behaviours for scene data.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterTracingTypes(engine::TypeRegistry& registry);
}
