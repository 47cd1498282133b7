// Registers the app shell's types.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterShellTypes(engine::TypeRegistry& registry);
}
