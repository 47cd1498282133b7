// Registers the timed event sets.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterTimingTypes(engine::TypeRegistry& registry);
}
