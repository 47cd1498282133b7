// SceneLoader: builds object trees from scene and prefab files (format: engine/scene/FORMAT.md),
// and copies trees for Instantiate. Both go through the type registry.
#pragma once

#include <string>
#include <vector>

#include "engine/registry/Json.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct CloneContext;

class SceneLoader {
 public:
  // Builds every object of `doc` as dormant trees in the world's template scene and resolves
  // their references. On any fault nothing is kept: `roots` stays empty and `errors` holds one
  // message per fault, each naming the file, the object path and the field or listener.
  static bool Build(World& world, const Json& doc, const std::string& file, std::vector<GameObject*>& roots,
                    std::vector<std::string>& errors);

  // Copies `original` and its subtree as a dormant tree in the template scene, references inside
  // the subtree remapped to the copies. Components of unregistered types are left out, with a
  // message.
  static GameObject* CloneDormant(World& world, const GameObject& original);
};

}  // namespace engine
