// Scene: owns a set of GameObjects and lists its root objects in order.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene {
 public:
  enum class Kind {
    Regular,     // loaded by name, replaced by the next load
    Persistent,  // objects that survive scene changes
    Templates,   // dormant prefab trees: never active, no lifecycle
  };
  Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  bool dormant() const { return kind_ == Kind::Templates; }
  const std::vector<Transform*>& roots() const { return roots_; }
  std::size_t objectCount() const { return objects_.size(); }

 private:
  friend class World;
  friend class Transform;
  friend class GameObject;
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject& object);

  std::string name_;
  Kind kind_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
};

}  // namespace engine
