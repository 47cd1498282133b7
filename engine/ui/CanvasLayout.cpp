// CanvasLayout: the layout pass and what it watches between passes.
#include "engine/ui/CanvasLayout.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphic.h"

namespace engine {
namespace {

// Adds a component's directly written fields to `out`. Watch and WatchedChanged both read through
// here, so the values come in the same order and can be compared as a whole. A field that affects
// layout but is left out here would change without causing a pass, unless something else marks the
// root dirty.
void ReadLayoutInputs(const Component& c, LayoutInputs& out) {
  if (const auto* f = c.As<ContentSizeFitter>()) {
    out.Add(f->horizontalFit);
    out.Add(f->verticalFit);
  } else if (const auto* e = c.As<LayoutElement>()) {
    out.Add(e->ignoreLayout);
    out.Add(e->minWidth);
    out.Add(e->minHeight);
    out.Add(e->preferredWidth);
    out.Add(e->preferredHeight);
    out.Add(e->flexibleWidth);
    out.Add(e->flexibleHeight);
  } else if (const auto* l = c.As<LayoutGroup>()) {
    l->AddLayoutInputs(out);
  } else if (const auto* g = c.As<UiGraphic>()) {
    g->AddLayoutInputs(out);
  } else if (const auto* s = c.As<CanvasScaler>()) {
    out.Add(s->referencePixelsPerUnit);  // images' preferred sizes follow it
  }
}

}  // namespace

void CanvasLayout::Update(RectTransform& root) {
  if (!root.layoutDirty() && !WatchedChanged()) return;
  // Cleared before the pass: whatever the pass changes marks again, and the next call checks
  // that another pass changes nothing.
  root.ClearLayoutDirty();
  watched_.clear();
  Pass(root.gameObject(), this);
  // The list is empty only when the pass met no enabled fitter or group; then no size depends on
  // the scaler and there is nothing to compare next time.
  if (!watched_.empty())
    if (auto* scaler = root.gameObject().GetComponent<CanvasScaler>()) Watch(*scaler);
}

void CanvasLayout::Pass(GameObject& root, CanvasLayout* watch) {
  // The whole parent chain is asked once, here; PassBelow then relies on it and checks just each
  // child's own flag.
  if (root.activeInHierarchy()) PassBelow(root, watch);
}

void CanvasLayout::PassBelow(GameObject& g, CanvasLayout* watch) {
  auto* f = g.GetComponent<ContentSizeFitter>();
  auto* l = g.GetComponent<LayoutGroup>();
  const bool fits = f && f->enabled(), groups = l && l->enabled();
  if (watch) {
    // Inputs are recorded before SetLayout runs, so a value that the pass itself alters differs at
    // the next comparison and brings another pass.
    if (fits) {
      watch->Watch(*f);
      watch->WatchSizeSources(g);
    }
    if (groups) {
      watch->Watch(*l);
      for (const Transform* c : g.transform().children()) watch->WatchSizeSources(c->gameObject());
    }
  }
  // The fitter goes first, so the group on the same object arranges its children in the size just
  // fitted. Children follow after both, as their own layout starts from the rectangle given to
  // them here.
  if (fits) f->SetLayout();
  if (groups) l->SetLayout();
  // Below an active object, a child is active by its own flag.
  for (Transform* c : g.transform().children())
    if (c->gameObject().activeSelf()) PassBelow(c->gameObject(), watch);
}

void CanvasLayout::Watch(Component& source) {
  Watched& w = watched_.emplace_back();
  // Held as a Ref because the component may be destroyed before the next comparison;
  // WatchedChanged takes an empty Ref as a change.
  w.source = Ref<Component>(&source);
  ReadLayoutInputs(source, w.inputs);
}

void CanvasLayout::WatchSizeSources(const GameObject& g) {
  if (auto* e = g.GetComponent<LayoutElement>()) Watch(*e);
  if (auto* l = g.GetComponent<LayoutGroup>(); l && l->enabled()) Watch(*l);
  for (const auto& c : g.components())
    if (auto* graphic = c->As<UiGraphic>(); graphic && graphic->enabled()) Watch(*graphic);
}

bool CanvasLayout::WatchedChanged() const {
  for (const Watched& w : watched_) {
    const Component* c = w.source.Get();
    if (!c) return true;
    LayoutInputs now;
    ReadLayoutInputs(*c, now);
    if (!(now == w.inputs)) return true;
  }
  return false;
}

}  // namespace engine
