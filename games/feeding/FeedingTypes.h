// The feeding game's registrations.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {

void RegisterFeedingTypes(engine::TypeRegistry& registry);

}  // namespace quibbo
