// GameObject: a named node of a scene with an active flag, a Transform, components and children.
// Objects are owned by their scene, components by their object; everything else holds Refs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Transform.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class Scene;
class World;

class GameObject final : public Object {
 public:
  GameObject(World& world, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent active, and not a template that is kept dormant.
  bool activeInHierarchy() const;
  // Runs OnEnable/OnDisable (and Awake on first activation) down the subtree at once.
  void SetActive(bool value);

  Transform& transform() const { return *transform_; }
  Scene* scene() const { return scene_; }
  World& world() const { return world_; }
  RoutineScheduler& routines() { return routines_; }

  // Adds a component; its Awake/OnEnable run now when the object is active.
  template <class T>
  T* AddComponent() {
    auto owned = std::make_unique<T>();
    owned->template TakeFrameCallbacksOf<T>();
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  Component* Attach(std::unique_ptr<Component> component);
  // Puts a Transform subclass (a layout rectangle) in the place of the plain Transform,
  // keeping the local values, the parent and the children.
  void ReplaceTransform(std::unique_ptr<Transform> replacement);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = c->template As<T>(); t && !c->IsDestroyRequested()) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = c->template As<T>(); t && !c->IsDestroyRequested()) out.push_back(t);
  }
  // Depth first, this object first. Inactive objects are skipped unless asked for.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_->children())
      if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    ForEachComponentInChildren<T>([&out](T& t) { out.push_back(&t); }, includeInactive);
    return out;
  }
  // The same components in the same order, handed to `visit(T&)` one by one: for a frame that
  // must not gather them into a new list. `visit` must not change the hierarchy.
  template <class T, class Visit>
  void ForEachComponentInChildren(Visit&& visit, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = c->template As<T>(); t && !c->IsDestroyRequested()) visit(*t);
    for (Transform* c : transform_->children()) c->gameObject().ForEachComponentInChildren<T>(visit, includeInactive);
  }
  // This object first, then up the parents.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->transform_->parent() ? &g->transform_->parent()->gameObject() : nullptr) {
      if (!includeInactive && !g->activeInHierarchy()) continue;
      if (T* t = g->GetComponent<T>()) return t;
    }
    return nullptr;
  }

 private:
  friend class World;
  friend class Scene;
  friend class Transform;
  void PropagateActive(bool becameActive);

  World& world_;
  std::string name_;
  bool activeSelf_ = true;
  bool dormant_ = false;  // a template (prefab) tree: never active, never runs lifecycle
  Scene* scene_ = nullptr;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  RoutineScheduler routines_;
  std::size_t sceneSlot_ = 0;
  std::uint32_t hierarchyOrder_ = 0;  // World::HierarchyOrder's number, as of its last walk
};

}  // namespace engine
