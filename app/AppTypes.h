// Registers every component type of the app shell and the main menu.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterAppTypes(engine::TypeRegistry& registry);
}
