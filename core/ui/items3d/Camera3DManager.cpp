// The app-wide maker and keeper of 3D items.
#include "core/ui/items3d/Camera3DManager.h"

#include <algorithm>

#include "core/ui/items3d/Camera3DItem.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace quibbo {

engine::Ref<Camera3DManager> Camera3DManager::instance;

void Camera3DManager::Awake() {
  if (instance) return;
  instance = this;
  currentPosition = transform().position();
  // Only a root object can move to the scene that survives loads.
  if (!transform().parent()) world().DontDestroyOnLoad(gameObject());
}

Camera3DItem* Camera3DManager::GetItem(Camera3DItem& itemTemplate, bool forceNew) {
  if (!forceNew)
    if (auto it = items.find(itemTemplate.key); it != items.end() && it->second) return it->second.Get();
  Camera3DItem* item = SpawnItem(itemTemplate, forceNew);
  if (item) items[item->key] = item;
  return item;
}

Camera3DItem* Camera3DManager::SpawnItem(Camera3DItem& itemTemplate, bool forceNewKey) {
  Camera3DItem* item = world().Instantiate(itemTemplate, &transform());
  if (!item) return nullptr;
  item->Init();
  if (forceNewKey) item->GetKey();
  item->transform().SetPosition(currentPosition);
  currentPosition.x += item->GetCameraSize().x;
  return item;
}

void Camera3DManager::JoinToItem(engine::GameObject& go, Camera3DItem& item) {
  for (ItemUsers& entry : itemsToContent)
    if (entry.item == &item) {
      entry.users.emplace_back(&go);
      return;
    }
  itemsToContent.push_back({engine::Ref<Camera3DItem>(&item), {engine::Ref<engine::GameObject>(&go)}});
}

void Camera3DManager::RemoveFromItem(engine::GameObject& go) {
  auto emptied = itemsToContent.end();
  for (auto it = itemsToContent.begin(); it != itemsToContent.end(); ++it) {
    auto& users = it->users;
    users.erase(std::remove(users.begin(), users.end(), &go), users.end());
    if (users.empty()) {
      emptied = it;
      break;
    }
  }
  if (emptied == itemsToContent.end()) return;
  const engine::Ref<Camera3DItem> item = emptied->item;
  itemsToContent.erase(emptied);
  if (!item) return;
  // Only the key's own entry goes: a scene item that shares a template's key must not take the
  // shared copy of that template out of the list with it.
  if (auto it = items.find(item->key); it != items.end() && it->second == item.Get()) items.erase(it);
  world().Destroy(&item->gameObject());
}

const std::vector<engine::Ref<engine::GameObject>>* Camera3DManager::UsersOf(const Camera3DItem& item) const {
  for (const ItemUsers& entry : itemsToContent)
    if (entry.item == &item) return &entry.users;
  return nullptr;
}

void RegisterCamera3DManager(engine::TypeRegistry& r) { r.Component<Camera3DManager>("Camera3DManager"); }

}  // namespace quibbo
