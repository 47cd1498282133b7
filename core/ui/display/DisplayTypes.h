// Registers the display-adaptation behaviours.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterDisplayTypes(engine::TypeRegistry& registry);
}
