// GameObject: components, activation down the hierarchy.
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/frame/World.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(world), name_(std::move(name)), routines_(*this) {
  auto t = std::make_unique<Transform>();
  t->SetCallbacks(Component::CallbacksOf<Transform>());
  t->owner_ = this;
  t->transform_ = t.get();
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() {
  // Children are owned by the scene, not by us; they must have been released first.
  components_.clear();
}

bool GameObject::activeInHierarchy() const {
  if (!activeSelf_ || !scene_ || scene_->dormant()) return false;
  const Transform* p = transform_->parent();
  return !p || p->gameObject().activeInHierarchy();
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  raw->transform_ = transform_;
  if (auto* t = dynamic_cast<Transform*>(raw)) {
    ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(component.release())));
    return t;
  }
  components_.push_back(std::move(component));
  transform_->MarkLayoutDirty();
  if (activeInHierarchy()) world_.AwakeAndEnable(*raw);
  return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> next) {
  Transform* old = transform_;
  // The old one leaves the frame loop's lists before it is freed.
  world_.Disable(*old);
  next->owner_ = this;
  next->localPosition_ = old->localPosition_;
  next->localEuler_ = old->localEuler_;
  next->localScale_ = old->localScale_;
  next->parent_ = old->parent_;
  next->children_ = std::move(old->children_);
  for (Transform* c : next->children_) c->parent_ = next.get();
  auto& siblings = old->Siblings();
  std::replace(siblings.begin(), siblings.end(), old, next.get());
  transform_ = next.get();
  components_[0] = std::move(next);
  for (auto& c : components_) c->transform_ = transform_;
  transform_->MarkDirty();
  transform_->MarkLayoutDirty();
  if (activeInHierarchy()) world_.AwakeAndEnable(*transform_);
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  transform_->MarkLayoutDirty();
  const bool before = activeInHierarchy();
  activeSelf_ = value;
  const bool after = activeInHierarchy();
  if (before != after) PropagateActive(after);
}

void GameObject::PropagateActive(bool becameActive) {
  if (becameActive) {
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->enabled() && !c->IsDestroyRequested()) world_.AwakeAndEnable(*c);
      if (!activeInHierarchy()) return;  // a callback switched us off again
    }
  } else {
    routines_.DropAll();
    for (std::size_t i = 0; i < components_.size(); ++i) world_.Disable(*components_[i]);
  }
  // Children whose own flag is off do not change. The callbacks may re-parent children: the
  // walk goes over the list as it was, kept on the stack when it is short (effects switch on and
  // off all the time, and a frame should not allocate for it).
  const std::vector<Transform*>& children = transform_->children();
  constexpr std::size_t kOnStack = 16;
  Transform* onStack[kOnStack];
  std::vector<Transform*> onHeap;
  Transform* const* kids = onStack;
  const std::size_t n = children.size();
  if (n <= kOnStack) {
    std::copy(children.begin(), children.end(), onStack);
  } else {
    onHeap = children;
    kids = onHeap.data();
  }
  for (std::size_t i = 0; i < n; ++i) {
    GameObject& g = kids[i]->gameObject();
    if (g.activeSelf_ && g.activeInHierarchy() == becameActive) g.PropagateActive(becameActive);
  }
}

}  // namespace engine
