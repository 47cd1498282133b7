// Registers the characters and the tappable scenery bases.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterCharactersTypes(engine::TypeRegistry& registry);
}
