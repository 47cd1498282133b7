// Graphics groups: what a fade or colour tween finds on its objects.
#include "core/tween/GraphicsColorGroup.h"

#include "engine/object/GameObject.h"

namespace quibbo {

// Gathers the graphics of scene objects into groups and gives tweens one way to read and write a
// UI graphic's colour. An object gets a group even when it has none of the components, so code
// using a group must test each reference before writing.
engine::Color ColorOf(const engine::Graphic& graphic) { return graphic.color(); }
void SetColorOf(engine::Graphic& graphic, engine::Color color) { graphic.SetColor(color); }

// The first member present decides and alphas are not multiplied: a fader at 0.5 over a sprite at
// 0.8 reads 0.5.
float GraphicsColorGroup::GetAlpha() const {
  if (auto* f = fader.Get()) return f->alpha;
  if (auto* s = sprite.Get()) return s->color.a;
  if (auto* g = graphic.Get()) return ColorOf(*g).a;
  if (auto* l = line.Get()) return l->startColor.a;
  if (auto* t = trail.Get()) return t->startColor.a;
  return 0;
}

namespace {

void Collect(engine::GameObject& object, bool propagate, GroupMembers members, std::vector<GraphicsColorGroup>& out) {
  GraphicsColorGroup g;
  // For Colored these two references stay empty, so GetAlpha starts at the sprite.
  if (members == GroupMembers::All) {
    g.fader = object.GetComponent<engine::CanvasGroup>();
    g.trail = object.GetComponent<engine::TrailRenderer>();
  }
  g.sprite = object.GetComponent<engine::SpriteRenderer>();
  g.graphic = object.GetComponent<engine::Graphic>();
  g.line = object.GetComponent<engine::LineRenderer>();
  out.push_back(std::move(g));
  if (!propagate) return;
  for (engine::Transform* child : object.transform().children()) Collect(child->gameObject(), true, members, out);
}

}  // namespace

void CollectGraphicsGroups(const std::vector<engine::Ref<engine::GameObject>>& objects, engine::GameObject& own,
                           bool propagate, GroupMembers members, std::vector<GraphicsColorGroup>& groups) {
  groups.clear();
  if (objects.empty()) {
    Collect(own, propagate, members, groups);
    return;
  }
  // If every listed object is gone the result is empty, with no fallback to `own`. Listing both a
  // parent and its child with `propagate` collects the child twice.
  for (const auto& o : objects)
    if (engine::GameObject* g = o.Get()) Collect(*g, propagate, members, groups);
}

}  // namespace quibbo
