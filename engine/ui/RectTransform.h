// RectTransform: the layout rectangle of a UI object — a Transform whose position and size follow
// anchors in its parent's rectangle.
//
//   size            = parent size × (anchorMax − anchorMin) + sizeDelta
//   local position  = parent rect min + parent size × lerp(anchorMin, anchorMax, pivot)
//                     + anchoredPosition                 (x, y; z stays as it is set)
//   rect            = (−pivot × size, size), in this object's local space
//   offsetMin/Max   = the lower-left / upper-right corner relative to its anchors
//
// A parent that is not a RectTransform counts as a rectangle of size zero at its origin.
//
// anchoredPosition is the truth and the local position follows it: moving or resizing a parent
// rectangle re-places the children, and re-parenting keeps the anchored position (so a copied
// template lands where its anchors say). A direct write of the local position, or a re-parenting
// that keeps the world position, is taken over into anchoredPosition.
//
// Setting anchors or the pivot keeps anchoredPosition and sizeDelta. Scene files apply fields in
// name order (anchorMax, anchorMin, anchoredPosition, offsetMax, offsetMin, pivot, size,
// sizeDelta): "size" and the offsets therefore see the anchors of the same entry, and a pivot
// given with offsets is applied after them.
#pragma once

#include <cstdint>

#include "engine/object/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;
class TypeRegistry;

class RectTransform : public Transform {
 public:
  enum class Edge { Left, Right, Top, Bottom };

  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v);
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 v);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v);

  Vec2 offsetMin() const { return anchoredPosition_ - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
  void SetOffsetMin(Vec2 v);
  Vec2 offsetMax() const {
    return anchoredPosition_ + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
  }
  void SetOffsetMax(Vec2 v);

  // The rectangle in local space (units of the canvas).
  Rect rect() const { return rect_; }
  Vec2 size() const { return rect_.size(); }
  // Sets both axes of the size with the anchors as they are.
  void SetSize(Vec2 size);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors this axis to one edge of the parent, `inset` in from it, with the given size.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in order bottom left, top left, top right, bottom right.
  void GetLocalCorners(Vec3 out[4]) const;
  void GetWorldCorners(Vec3 out[4]) const;
  // Grows whenever the rectangle changes size or place within its own space; graphics use it to
  // know when their geometry is stale.
  std::uint32_t rectVersion() const { return rectVersion_; }

 protected:
  void MarkDirty() override;

 private:
  Rect ParentRect() const;
  // Takes over writes that came through the plain Transform side (local position, parent).
  void Sync();
  // Recomputes local position and rectangle from the anchored values; re-places the children
  // when the rectangle changed (or always, with `force`).
  void Reapply(bool force = false);

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{};
  Vec2 sizeDelta_{100, 100};
  // The anchored values as last applied, to tell a real change from a write of the same values.
  struct Anchoring {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    bool operator==(const Anchoring&) const = default;
  };
  Anchoring applied_{};
  Rect rect_{};
  std::uint32_t rectVersion_ = 0;
  Vec3 appliedLocal_{};                 // the local position as last written or seen here
  const Transform* lastParent_ = nullptr;
  bool synced_ = false;                 // false until the first Sync after construction
  bool applying_ = false;               // our own write of the local position is under way
};

// The object's RectTransform, put in place of its plain Transform when it has none.
RectTransform& EnsureRectTransform(GameObject& object);

void RegisterRectTransform(TypeRegistry& r);

}  // namespace engine
