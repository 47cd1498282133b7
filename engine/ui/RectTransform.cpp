// RectTransform: anchoring arithmetic and keeping the Transform side in step.
#include "engine/ui/RectTransform.h"

#include <memory>

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/registry/TypeRegistry.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  const Transform* p = parent();
  if (const auto* rp = p ? p->As<const RectTransform>() : nullptr) return rp->rect_;
  return {};
}

void RectTransform::Reapply(bool force) {
  const Rect parentRect = ParentRect();
  const Vec2 span = anchorMax_ - anchorMin_;
  const Vec2 size{parentRect.width * span.x + sizeDelta_.x, parentRect.height * span.y + sizeDelta_.y};
  const Vec2 anchorAt = anchorMin_ + Vec2{span.x * pivot_.x, span.y * pivot_.y};
  const Vec2 reference = parentRect.PointAt(anchorAt);
  const Vec3 current = localPosition();
  const Vec3 wanted{reference + anchoredPosition_, current.z};
  const Anchoring anchoring{anchorMin_, anchorMax_, pivot_, anchoredPosition_, sizeDelta_};
  if (!(wanted == current)) {
    applying_ = true;
    SetLocalPosition(wanted);
    applying_ = false;
  }
  appliedLocal_ = wanted;
  lastParent_ = parent();
  synced_ = true;
  const Rect next{Vec2{-pivot_.x * size.x, -pivot_.y * size.y}, size};
  // Layouts read sizes and write anchors and places: a change of any of them is news to them.
  if (!(anchoring == applied_) || !(wanted == current) || !(next == rect_)) {
    applied_ = anchoring;
    MarkLayoutDirty();
  }
  if (next == rect_ && !force) return;
  rect_ = next;
  ++rectVersion_;
  for (Transform* c : children())
    if (auto* rc = c->As<RectTransform>()) rc->Reapply();
}

void RectTransform::Sync() {
  const Vec3 local = localPosition();
  if (!synced_) {
    // A fresh rectangle (or one that just replaced a plain Transform) starts at its anchors.
    anchoredPosition_ = {};
    Reapply(true);
    return;
  }
  const bool moved = !(local == appliedLocal_);
  if (moved) {
    // Someone wrote the local position (directly, or by a re-parenting that kept the world
    // position): that place becomes the anchored position.
    lastParent_ = parent();
    const Rect parentRect = ParentRect();
    const Vec2 span = anchorMax_ - anchorMin_;
    const Vec2 reference = parentRect.PointAt(anchorMin_ + Vec2{span.x * pivot_.x, span.y * pivot_.y});
    anchoredPosition_ = local.xy() - reference;
    appliedLocal_ = local;
    Reapply();  // the parent's size may differ, so the rectangle may too
  } else if (parent() != lastParent_) {
    Reapply();  // re-parented keeping the local values: the anchored position holds
  }
}

void RectTransform::MarkDirty() {
  if (!applying_) Sync();
  Transform::MarkDirty();
}

void RectTransform::SetAnchorMin(Vec2 v) { anchorMin_ = v; Reapply(); }
void RectTransform::SetAnchorMax(Vec2 v) { anchorMax_ = v; Reapply(); }
void RectTransform::SetPivot(Vec2 v) { pivot_ = v; Reapply(); }
void RectTransform::SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v; Reapply(); }
void RectTransform::SetSizeDelta(Vec2 v) { sizeDelta_ = v; Reapply(); }

void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 d = v - offsetMin();
  sizeDelta_ -= d;
  anchoredPosition_ += Vec2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
  Reapply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 d = v - offsetMax();
  sizeDelta_ += d;
  anchoredPosition_ += Vec2{d.x * pivot_.x, d.y * pivot_.y};
  Reapply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const Vec2 parentSize = ParentRect().size();
  AxisRef(sizeDelta_, axis) = size - AxisOf(parentSize, axis) * (AxisOf(anchorMax_, axis) - AxisOf(anchorMin_, axis));
  Reapply();
}

void RectTransform::SetSize(Vec2 size) {
  const Vec2 parentSize = ParentRect().size();
  const Vec2 span = anchorMax_ - anchorMin_;
  sizeDelta_ = {size.x - parentSize.x * span.x, size.y - parentSize.y * span.y};
  Reapply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
  const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromEnd ? 1.f : 0.f;
  AxisRef(anchorMin_, axis) = anchor;
  AxisRef(anchorMax_, axis) = anchor;
  AxisRef(sizeDelta_, axis) = size;
  const float p = AxisOf(pivot_, axis);
  AxisRef(anchoredPosition_, axis) = fromEnd ? -inset - size * (1 - p) : inset + size * p;
  Reapply();
}

void RectTransform::GetLocalCorners(Vec3 out[4]) const {
  const Vec2 a = rect_.min(), b = rect_.max();
  out[0] = {a.x, a.y, 0};
  out[1] = {a.x, b.y, 0};
  out[2] = {b.x, b.y, 0};
  out[3] = {b.x, a.y, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  GetLocalCorners(out);
  const Mat34& m = LocalToWorld();
  for (int i = 0; i < 4; ++i) out[i] = m.MultiplyPoint(out[i]);
}

RectTransform& EnsureRectTransform(GameObject& object) {
  if (auto* rt = object.transform().As<RectTransform>()) return *rt;
  // The frame loop lists live components; the transform going away must leave those lists first.
  object.world().Disable(object.transform());
  auto next = std::make_unique<RectTransform>();
  next->SetCallbacks(Component::CallbacksOf<RectTransform>());
  object.ReplaceTransform(std::move(next));
  return static_cast<RectTransform&>(object.transform());
}

void RegisterRectTransform(TypeRegistry& r) {
  // The stored values first, so a copy made by Instantiate sets them before the derived ones
  // (which then change nothing).
  r.Component<RectTransform, Transform>("RectTransform")
      .Property<Vec2>("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
      .Property<Vec2>("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
      .Property<Vec2>("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
      .Property<Vec2>("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
      .Property<Vec2>("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
      .Property<Vec2>("size", &RectTransform::size, &RectTransform::SetSize)
      .Property<Vec2>("offsetMin", &RectTransform::offsetMin, &RectTransform::SetOffsetMin)
      .Property<Vec2>("offsetMax", &RectTransform::offsetMax, &RectTransform::SetOffsetMax);
}

}  // namespace engine
