// The memory game's scene types.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {

void RegisterMemoryTypes(engine::TypeRegistry& registry);

}  // namespace quibbo
