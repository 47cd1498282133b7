// RendererRegistry: joining and leaving, tree order and groups, sorting only when needed.
#include "engine/render/RendererRegistry.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Prefetch.h"
#include "engine/frame/World.h"
#include "engine/object/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenDrawer.h"

namespace engine {
namespace {

enum Role : std::uint8_t { kNone, kRenderer, kScreenDrawer, kSortingGroup, kUnclassified = 0xFF };

Role Classify(Component& c) {
  if (dynamic_cast<Renderer*>(&c)) return kRenderer;
  if (dynamic_cast<ScreenDrawer*>(&c)) return kScreenDrawer;
  if (dynamic_cast<SortingGroup*>(&c)) return kSortingGroup;
  return kNone;
}

std::uint32_t PlaceOnObject(const Component& c) {
  const auto& list = c.gameObject().components();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &c) return static_cast<std::uint32_t>(i);
  return static_cast<std::uint32_t>(list.size());
}

// A strict order: no two live renderers compare equal, so an unstable sort gives one answer.
bool Before(const RendererRegistry::Entry& a, const RendererRegistry::Entry& b) {
  if (a.groupLayer != b.groupLayer) return a.groupLayer < b.groupLayer;
  if (a.groupOrder != b.groupOrder) return a.groupOrder < b.groupOrder;
  if (a.groupDepth != b.groupDepth) return a.groupDepth > b.groupDepth;  // farther first
  if (a.groupIndex != b.groupIndex) return a.groupIndex < b.groupIndex;
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.index != b.index) return a.index < b.index;
  return a.tie < b.tie;
}

}  // namespace

RendererRegistry::RendererRegistry(World& world) : world_(world) {
  // Room for a busy scene from the start: effects that switch renderers on in steady frames
  // should not be the ones to grow the lists.
  renderers_.reserve(kRoomForRenderers);
  drawers_.reserve(kRoomForDrawers);
  screen_.reserve(kRoomForDrawers);
  groups_.reserve(kRoomForDrawers);
}

void RendererRegistry::Added(Component& c) {
  if (c.drawRole_ == kUnclassified) c.drawRole_ = Classify(c);
  switch (c.drawRole_) {
    case kRenderer: {
      // Gaps close at the frame's Refresh; a world stepped without drawing (headless) has none,
      // and an effect switching renderers on and off would grow the list without end.
      if (left_ > 0 && renderers_.size() == renderers_.capacity()) Compact();
      c.drawSlot_ = static_cast<std::int32_t>(renderers_.size());
      Entry& e = renderers_.emplace_back();
      e.renderer = static_cast<Renderer*>(&c);
      joined_ = true;
      break;
    }
    case kScreenDrawer:
      drawers_.push_back({static_cast<ScreenDrawer*>(&c), 0, PlaceOnObject(c)});
      drawersJoined_ = true;
      break;
    case kSortingGroup:
      groups_.push_back({static_cast<SortingGroup*>(&c), true});
      groupsChanged_ = true;
      break;
    default:
      break;
  }
}

void RendererRegistry::Removed(Component& c) {
  switch (c.drawRole_) {
    case kRenderer:
      if (c.drawSlot_ < 0) return;
      // A gap, not an erase: the order of the rest holds, and the entry reads null at once.
      renderers_[static_cast<std::size_t>(c.drawSlot_)].renderer = nullptr;
      c.drawSlot_ = -1;
      ++left_;
      break;
    case kScreenDrawer:
      std::erase_if(drawers_, [&](const Drawer& d) { return d.drawer == &c; });
      std::erase(screen_, static_cast<ScreenDrawer*>(&c));
      break;
    case kSortingGroup:
      std::erase_if(groups_, [&](const Group& g) { return g.group == &c; });
      groupsChanged_ = true;
      break;
    default:
      break;
  }
}

void RendererRegistry::Compact() {
  std::size_t n = 0;
  for (Entry& e : renderers_) {
    if (!e.renderer) continue;
    e.renderer->drawSlot_ = static_cast<std::int32_t>(n);
    renderers_[n++] = e;
  }
  renderers_.resize(n);
  left_ = 0;
}

const SortingGroup* RendererRegistry::GroupAbove(const Component& c) const {
  if (groups_.empty()) return nullptr;
  // The nearest object up the chain that holds a group; of several there, the last.
  for (const GameObject* g = &c.gameObject(); g;
       g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr) {
    const auto& list = g->components();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      const Component& k = **it;
      if (k.drawRole_ != kSortingGroup) continue;
      for (const Group& group : groups_)
        if (group.group == &k && group.counted) return group.group;
    }
  }
  return nullptr;
}

void RendererRegistry::Place(Entry& e) {
  e.index = world_.HierarchyOrder(e.renderer->gameObject());
  e.tie = PlaceOnObject(*e.renderer);
  e.group = GroupAbove(*e.renderer);
  e.groupIndex = e.group ? world_.HierarchyOrder(e.group->gameObject()) : e.index;
  e.placed = true;
}

void RendererRegistry::PrefetchAhead(std::size_t i) const {
  // Far ahead the renderer itself (what a frame reads of it lies throughout its few lines);
  // nearer, once it has come, what it points to: what its transform adds to a component (the
  // matrix) and its content. Its object is not read on the way.
  constexpr std::size_t kFar = 8, kNear = 4;
  if (i + kFar < renderers_.size())
    if (const Renderer* r = renderers_[i + kFar].renderer) PrefetchBytes(r, 0, kRendererBytes);
  if (i + kNear < renderers_.size())
    if (const Renderer* r = renderers_[i + kNear].renderer) {
      PrefetchBytes(&r->transform(), sizeof(Component), sizeof(Transform));
      r->PrefetchContent();
    }
}

bool RendererRegistry::ReadKeys() {
  bool changed = false;
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    PrefetchAhead(i);
    Entry& e = renderers_[i];
    const Renderer& r = *e.renderer;
    const int layer = r.sortingLayer, order = r.sortingOrder;
    const float depth = r.sortingDepth();
    int groupLayer = layer, groupOrder = order;
    float groupDepth = depth;
    if (e.group) {
      groupLayer = e.group->sortingLayer;
      groupOrder = e.group->sortingOrder;
      groupDepth = e.group->transform().position().z;
    }
    changed |= layer != e.layer || order != e.order || depth != e.depth || groupLayer != e.groupLayer ||
               groupOrder != e.groupOrder || groupDepth != e.groupDepth;
    e.layer = layer;
    e.order = order;
    e.depth = depth;
    e.groupLayer = groupLayer;
    e.groupOrder = groupOrder;
    e.groupDepth = groupDepth;
    if (!e.group) e.groupIndex = e.index;
  }
  return changed;
}

void RendererRegistry::SortRenderers() {
  if (std::is_sorted(renderers_.begin(), renderers_.end(), Before)) return;
  std::sort(renderers_.begin(), renderers_.end(), Before);
  ++sorts_;
  for (std::size_t i = 0; i < renderers_.size(); ++i) renderers_[i].renderer->drawSlot_ = static_cast<std::int32_t>(i);
}

void RendererRegistry::OrderDrawers() {
  for (Drawer& d : drawers_) d.index = world_.HierarchyOrder(d.drawer->gameObject());
  // Insertion: there are few, and std::sort's small-list path is no cheaper.
  for (std::size_t i = 1; i < drawers_.size(); ++i) {
    const Drawer x = drawers_[i];
    std::size_t j = i;
    for (; j > 0 && (x.index < drawers_[j - 1].index || (x.index == drawers_[j - 1].index && x.tie < drawers_[j - 1].tie)); --j)
      drawers_[j] = drawers_[j - 1];
    drawers_[j] = x;
  }
}

void RendererRegistry::Refresh() {
  // A requested destruction takes a group out of the frame at once, as it does a renderer.
  for (Group& g : groups_) {
    const bool counted = !g.group->IsDestroyRequested();
    if (counted != g.counted) g.counted = counted, groupsChanged_ = true;
  }
  if (left_ > 0) Compact();
  bool unsorted = false;
  const bool treeChanged = treeVersion_ != world_.hierarchyVersion();
  if (treeChanged || groupsChanged_) {
    treeVersion_ = world_.hierarchyVersion();
    for (Entry& e : renderers_) Place(e);
    unsorted = true;
  } else if (joined_) {
    for (Entry& e : renderers_)
      if (!e.placed) Place(e);
    unsorted = true;
  }
  if (treeChanged || drawersJoined_) OrderDrawers();
  joined_ = drawersJoined_ = groupsChanged_ = false;
  if (ReadKeys() || unsorted) SortRenderers();

  screen_.clear();
  for (const Drawer& d : drawers_)
    if (!d.drawer->IsDestroyRequested()) screen_.push_back(d.drawer);
  // Stable by screen order, so tree order decides among equals.
  for (std::size_t i = 1; i < screen_.size(); ++i) {
    ScreenDrawer* x = screen_[i];
    const int key = x->screenOrder();
    std::size_t j = i;
    for (; j > 0 && key < screen_[j - 1]->screenOrder(); --j) screen_[j] = screen_[j - 1];
    screen_[j] = x;
  }
}

}  // namespace engine
