// Scene: ownership of objects and the order of root objects.
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine {

Scene::~Scene() {
  // Destroy children before parents is not needed: no object owns another.
  roots_.clear();
  objects_.clear();
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneSlot_ = objects_.size();
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  const std::size_t slot = object.sceneSlot_;
  std::unique_ptr<GameObject> out = std::move(objects_[slot]);
  if (slot + 1 != objects_.size()) {
    objects_[slot] = std::move(objects_.back());
    objects_[slot]->sceneSlot_ = slot;
  }
  objects_.pop_back();
  out->scene_ = nullptr;
  return out;
}

}  // namespace engine
