// Object: the base of everything the engine owns and can destroy (game objects, components).
#pragma once

#include <memory>

namespace engine {

class Object;

// Shared between an object and every handle to it. The object clears `object` when it is
// destroyed; handles keep the token alive, never the object.
struct ObjectToken {
  Object* object = nullptr;
};

class Object {
 public:
  Object() : token_(std::make_shared<ObjectToken>()) { token_->object = this; }
  virtual ~Object() { token_->object = nullptr; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectToken>& token() const { return token_; }
  // True from the moment a deferred destruction has been requested.
  bool IsDestroyRequested() const { return destroyRequested_; }

 private:
  friend class World;
  std::shared_ptr<ObjectToken> token_;
  bool destroyRequested_ = false;
};

}  // namespace engine
