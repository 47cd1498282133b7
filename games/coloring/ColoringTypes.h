// The colouring game's scene types.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {

void RegisterColoringTypes(engine::TypeRegistry& registry);

}  // namespace quibbo
