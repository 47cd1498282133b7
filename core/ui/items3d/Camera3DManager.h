// Camera3DManager: the app-wide maker of 3D items. It copies templates into items, lines them up
// along x one camera view apart (so no camera sees another's content), shares one item among all
// images that show the same template key, and destroys an item when its last image goes.
//
// | call                        | items (key → item)             | users (item → image objects)  |
// |-----------------------------|--------------------------------|-------------------------------|
// | GetItem(t, false), key held | unchanged; that item returned  | —                             |
// | GetItem(t, forceNew)        | new copy listed under its key  | —                             |
// | JoinToItem(go, item)        | —                              | go appended (list made)       |
// | RemoveFromItem(go)          | the emptied item's key dropped | go removed; the first list it |
// |                             |                                | empties ends the walk and its |
// |                             |                                | item is destroyed             |
//
// `currentPosition` only grows: released items leave gaps.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"

namespace engine { class TypeRegistry; }

namespace quibbo {

class Camera3DItem;

class Camera3DManager : public engine::Behaviour {
 public:
  static engine::Ref<Camera3DManager> instance;

  struct ItemUsers {
    engine::Ref<Camera3DItem> item;
    std::vector<engine::Ref<engine::GameObject>> users;
  };

  engine::Vec3 currentPosition{};  // world position of the next item
  std::map<std::string, engine::Ref<Camera3DItem>> items;
  std::vector<ItemUsers> itemsToContent;  // in the order the items got their first user

  // The creation step: takes the slot unless a live manager holds it; the taker survives scene
  // changes and starts lining items up at its own position.
  void Awake() override;

  // The shared item of the template's key, or (forceNew, or none yet) a new copy.
  Camera3DItem* GetItem(Camera3DItem& itemTemplate, bool forceNew);
  // A copy of the template, set up, parented to the manager and placed at currentPosition.
  Camera3DItem* SpawnItem(Camera3DItem& itemTemplate, bool forceNewKey);
  void JoinToItem(engine::GameObject& go, Camera3DItem& item);
  void RemoveFromItem(engine::GameObject& go);

  // The objects that show `item`, or none.
  const std::vector<engine::Ref<engine::GameObject>>* UsersOf(const Camera3DItem& item) const;
};

void RegisterCamera3DManager(engine::TypeRegistry& registry);

}  // namespace quibbo
