// Registers the UI module's component types, records and enumerations.
#pragma once

namespace engine {
class TypeRegistry;
void RegisterUiTypes(TypeRegistry& r);
}  // namespace engine
