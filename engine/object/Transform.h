// Transform: position, rotation (Euler degrees), scale and the parent/child hierarchy of a
// GameObject. World units, y up; smaller z is nearer the camera.
#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class Transform : public Component {
 public:
  Transform() = default;

  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; MarkDirty(); }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; MarkDirty(); }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; MarkDirty(); }

  Vec3 position() const { return LocalToWorld().Translation(); }
  void SetPosition(Vec3 world);
  // World rotation as the sum of the Euler angles up the chain: exact for the rotations about z
  // that a 2D game makes, an approximation for others.
  Vec3 eulerAngles() const;
  void SetEulerAngles(Vec3 world);
  // Per-axis product of the scales up the chain.
  Vec3 lossyScale() const;

  const Mat34& LocalToWorld() const;
  Mat34 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().MultiplyPoint(world); }

  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the object keeps its world position, rotation about z
  // and scale. A parent inside this object's own subtree is refused.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  const std::vector<Transform*>& children() const { return children_; }
  // Room for `count` children: for an object that takes many in play (a trail's stars), made
  // while the scene loads.
  void ReserveChildren(std::size_t count) { children_.reserve(count); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // The descendant at a "/"-separated path of names, or null.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root();

  // Something a UI layout reads changed on this object (its rectangle, children, activation,
  // components): the mark goes up to the root at once, so a canvas knows from its own mark whether
  // its layout must run again (engine/ui/CanvasLayout.h). Marked from birth.
  void MarkLayoutDirty();
  bool layoutDirty() const { return layoutDirty_; }
  // Clears this mark and every mark below it.
  void ClearLayoutDirty();

 protected:
  virtual void MarkDirty();

 private:
  friend class GameObject;
  friend class World;
  void Detach();
  std::vector<Transform*>& Siblings();

  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat34 world_{};
  mutable bool dirty_ = true;
  // Marked implies every parent marked: a mark stops going up at the first parent that has one.
  bool layoutDirty_ = true;
};

}  // namespace engine
