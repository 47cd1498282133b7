// Registers the loaders of every data asset type with the asset database.
#pragma once

namespace engine { class AssetDatabase; }

namespace quibbo {
void RegisterDataAssets(engine::AssetDatabase& db);
}
