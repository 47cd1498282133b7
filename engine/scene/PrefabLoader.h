// The asset loader of prefabs: a prefab file becomes a dormant template tree in the world's
// template scene, which Instantiate and prefab instances in scene files copy.
#pragma once

namespace engine {
class AssetDatabase;
void RegisterPrefabLoader(AssetDatabase& db);
}
