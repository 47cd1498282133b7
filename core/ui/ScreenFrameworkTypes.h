// Registers the screen framework's types: screens and their controllers, the fader, widgets and
// toasts, and the extended UI controls.
#pragma once

namespace engine { class TypeRegistry; }

namespace quibbo {
void RegisterScreenFrameworkTypes(engine::TypeRegistry& registry);
}
