// Registers the tween engine and every tween kind.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterTweenTypes(engine::TypeRegistry& registry);
}
