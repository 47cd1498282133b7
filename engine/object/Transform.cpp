// Transform: hierarchy edits and the cached local-to-world matrix.
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::MarkDirty() {
  if (dirty_) return;  // children of a dirty transform are dirty already
  dirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

// Computed on demand: a clean transform returns its cached matrix, a dirty one first asks its
// parent, which recurses up as far as needed. The parents are thus clean before the child is,
// which is what lets MarkDirty stop at a transform that is already dirty.
const Mat34& Transform::LocalToWorld() const {
  if (dirty_) {
    const Mat34 local = Mat34::TRS(localPosition_, localEuler_, localScale_);
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

// The own mark is set without testing it first, and the climb starts at the parent even when this
// transform was marked already. SetParent needs that: a marked subtree may land under parents that
// carry no mark yet.
void Transform::MarkLayoutDirty() {
  if (owned()) world().NoteLayoutMarked();
  layoutDirty_ = true;
  for (Transform* p = parent_; p && !p->layoutDirty_; p = p->parent_) p->layoutDirty_ = true;
}

// An unmarked transform has no marked descendants, so the walk can turn back there.
void Transform::ClearLayoutDirty() {
  if (!layoutDirty_) return;
  layoutDirty_ = false;
  for (Transform* c : children_) c->ClearLayoutDirty();
}

void Transform::SetPosition(Vec3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Vec3 Transform::eulerAngles() const {
  Vec3 e = localEuler_;
  for (const Transform* p = parent_; p; p = p->parent_) e += p->localEuler_;
  return e;
}

// Inverse of the sum in eulerAngles: with parents adding up to 30 degrees, a world angle of 90 is
// stored as a local 60.
void Transform::SetEulerAngles(Vec3 world) {
  SetLocalEulerAngles(parent_ ? world - parent_->eulerAngles() : world);
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
  return s;
}

// The list that holds this transform: the parent's children, or the scene's roots when there is no
// parent. A root must therefore belong to a scene.
std::vector<Transform*>& Transform::Siblings() {
  if (parent_) return parent_->children_;
  return gameObject().scene()->roots_;
}

// Gives the size of the list when this transform is not in it.
int Transform::GetSiblingIndex() const {
  auto& s = const_cast<Transform*>(this)->Siblings();
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& s = Siblings();
  auto it = std::find(s.begin(), s.end(), this);
  if (it == s.end()) return;
  const std::size_t from = static_cast<std::size_t>(it - s.begin());
  // The index is the final position, because the entry is taken out before it is put back. In [A,
  // B, C, D], moving A to 2 leaves [B, C, D] and then gives [B, C, A, D]. Out-of-range values go
  // to the nearest end, which SetAsLastSibling relies on.
  const std::size_t at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(s.size()) - 1));
  if (at == from) return;
  s.erase(it);
  s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), this);
  MarkLayoutDirty();
  gameObject().world().NoteHierarchyChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Takes one name per round: "a/b" finds child a, then looks for b among its children. An empty
// path gives this transform itself, and among children of the same name the first in sibling order
// wins.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->children_)
      if (c->gameObject().name() == part) { next = c; break; }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

// Leaves the transform in neither list, so the caller must insert it again. The parent link is
// cleared last because both the layout mark and Siblings() read it.
void Transform::Detach() {
  if (parent_) parent_->MarkLayoutDirty();
  auto& s = Siblings();
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  parent_ = nullptr;
  gameObject().world().NoteHierarchyChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // IsChildOf counts the transform itself, so parenting to oneself is refused here too.
  if (parent == parent_ || (parent && parent->IsChildOf(this))) return;
  GameObject& self = gameObject();
  // Taken while the old parents are still linked; after Detach these values could no longer be
  // worked out.
  const bool wasActive = self.activeInHierarchy();
  const Vec3 worldPos = position();
  const Vec3 worldEuler = eulerAngles();
  const Vec3 worldScale = lossyScale();

  Scene* targetScene = parent ? parent->gameObject().scene() : self.scene();
  Detach();
  if (targetScene != self.scene()) self.world().MoveToScene(self, *targetScene, /*activate=*/false);
  // MoveToScene put us among the roots of the target scene; take us out again if parented.
  if (parent) {
    auto& roots = targetScene->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
    parent_ = parent;
    parent->children_.push_back(this);
  } else if (std::find(targetScene->roots_.begin(), targetScene->roots_.end(), this) == targetScene->roots_.end()) {
    // Reached when MoveToScene has not already listed this transform as a root; the search
    // prevents a second entry.
    targetScene->roots_.push_back(this);
  }
  if (worldPositionStays) {
    const Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
    // A parent scale near zero cannot be divided out, so the world value is kept as the local one.
    auto safe = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : a; };
    localScale_ = {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)};
    localEuler_ = parent ? worldEuler - parent->eulerAngles() : worldEuler;
    dirty_ = false;
    MarkDirty();
    localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
  }
  // MarkDirty returns at once on a dirty transform; dropping the flag first forces the walk down
  // the subtree.
  dirty_ = false;
  MarkDirty();
  MarkLayoutDirty();  // also puts the marks of this subtree under the new parents
  const bool nowActive = self.activeInHierarchy();
  // Callbacks run last, when links, local values and marks are already settled.
  if (wasActive != nowActive) self.PropagateActive(nowActive);
}

}  // namespace engine
