// Registers every component type, record and enumeration of the four minigames.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterGamesTypes(engine::TypeRegistry& registry);
}
