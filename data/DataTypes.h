// The data layer's registration: the readers of every authored data asset, effect data included.
#pragma once

namespace engine { class AssetDatabase; }

namespace quibbo {
void RegisterDataTypes(engine::AssetDatabase& db);
}
