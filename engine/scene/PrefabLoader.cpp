// Loading prefab files into template trees.
#include "engine/scene/PrefabLoader.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/base/Log.h"
#include "engine/frame/World.h"
#include "engine/scene/SceneLoader.h"

namespace engine {

void RegisterPrefabLoader(AssetDatabase& db) {
  db.RegisterLoader<Prefab>(
      {"prefabs/*.json"},
      [](AssetDatabase& d, const std::filesystem::path& full, const std::string& path, std::string& error) -> std::shared_ptr<Prefab> {
        std::string why;
        Json doc = ReadJsonFile(full, why);
        if (doc.is_discarded()) {
          error = why;
          return nullptr;
        }
        std::vector<GameObject*> roots;
        std::vector<std::string> errors;
        // On failure Build has already destroyed the objects it made, so only the messages are
        // left to deal with.
        if (!SceneLoader::Build(d.world(), doc, path, roots, errors)) {
          // Each fault already names the file, and the database names it again on the first.
          for (std::size_t i = 1; i < errors.size(); ++i) LogError(errors[i]);
          error = errors.empty() ? "could not be built" : errors.front();
          // For the path "prefabs/a.json", the message "prefabs/a.json: no field" is cut down to
          // "no field".
          if (const std::string named = path + ": "; error.compare(0, named.size(), named) == 0) error = error.substr(named.size());
          return nullptr;
        }
        // Build also accepts an "objects" array of any length, even an empty one. The roots it
        // made are still alive at this point, and no Prefab will refer to them, so they are
        // destroyed here.
        if (roots.size() != 1) {
          for (GameObject* r : roots) d.world().DestroyImmediate(r);
          error = "a prefab holds exactly one root object (\"root\": { ... })";
          return nullptr;
        }
        auto prefab = std::make_shared<Prefab>();
        prefab->root = roots.front();
        return prefab;
      });
}

}  // namespace engine
