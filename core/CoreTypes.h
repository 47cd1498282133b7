// Registers every component type, record and enumeration of the game's toolkit.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterCoreTypes(engine::TypeRegistry& registry);
}
