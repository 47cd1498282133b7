// RendererRegistry: a world's live renderers, sorting groups and screen drawers, kept in draw
// order, so that a frame reads a list instead of searching the object tree for what draws.
//
// Components join when they go live (enabled, on an active object) and leave when they stop
// (disabled, deactivated, destroyed): the world's frame-loop bookkeeping tells the registry as it
// tells its update lists, so no component type has to remember a base call. Refresh() brings the
// order up to date before a frame is drawn:
//
// | since the last Refresh                                   | Refresh                           |
// |----------------------------------------------------------|-----------------------------------|
// | nothing                                                  | reads every renderer's sort keys  |
// | a sorting layer, order or depth changed                  | sorts if the list is out of order |
// | renderers joined                                         | places them in the tree; sorts    |
// | renderers left                                           | closes the gaps (order holds)     |
// | the hierarchy changed, a sorting group came, went or     | tree order and groups of every    |
// | had its destruction requested                            | renderer again; sorts             |
//
// The order is engine/render/Renderer.h's; renderers of one object keep their component order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;
class Renderer;
class ScreenDrawer;
class SortingGroup;
class World;

class RendererRegistry {
 public:
  // One live renderer and what it sorts by, as of the last Refresh.
  struct Entry {
    int groupLayer = 0, groupOrder = 0;  // the group's, or the renderer's own
    float groupDepth = 0;
    std::uint32_t groupIndex = 0;
    int layer = 0, order = 0;
    float depth = 0;           // the renderer's sortingDepth()
    std::uint32_t index = 0;   // its object's tree order (World::HierarchyOrder)
    std::uint32_t tie = 0;     // its place among its object's components
    Renderer* renderer = nullptr;  // null once it left, until the next Refresh
    const SortingGroup* group = nullptr;
    bool placed = false;       // index, tie and group are known
  };

  explicit RendererRegistry(World& world);
  RendererRegistry(const RendererRegistry&) = delete;
  RendererRegistry& operator=(const RendererRegistry&) = delete;

  // The world's bookkeeping: a component went live, or stopped being live.
  void Added(Component& c);
  void Removed(Component& c);

  void Refresh();
  // Every live renderer in draw order, those whose destruction was requested this frame and
  // those with nothing to draw included (the frame leaves them out); an entry whose renderer
  // left after the last Refresh reads null.
  const std::vector<Entry>& renderers() const { return renderers_; }
  // Live screen drawers not being destroyed, in draw order: screenOrder(), then tree order.
  const std::vector<ScreenDrawer*>& screenDrawers() const { return screen_; }
  // Asks the memory for what walking renderers()[i] onwards will read a few entries ahead: past
  // some thousand renderers they no longer fit the caches, and each one read would be a wait.
  void PrefetchAhead(std::size_t i) const;
  // How often the renderers were sorted: a frame in which no order changed sorts nothing.
  std::uint64_t sortCount() const { return sorts_; }

 private:
  struct Drawer {
    ScreenDrawer* drawer;
    std::uint32_t index, tie;
  };
  struct Group {
    SortingGroup* group;
    bool counted;  // its destruction not requested: it still groups
  };
  static constexpr std::size_t kRoomForRenderers = 2048, kRoomForDrawers = 32;
  static constexpr std::size_t kRendererBytes = 256;  // a sprite renderer's size, and more than most
  void Compact();
  void Place(Entry& e);
  const SortingGroup* GroupAbove(const Component& c) const;
  bool ReadKeys();
  void SortRenderers();
  void OrderDrawers();

  World& world_;
  std::vector<Entry> renderers_;
  std::vector<Drawer> drawers_;  // in tree order
  std::vector<Group> groups_;
  std::vector<ScreenDrawer*> screen_;
  std::uint64_t treeVersion_ = 0;
  std::uint64_t sorts_ = 0;
  std::size_t left_ = 0;      // null entries waiting for Compact
  bool joined_ = false;       // entries waiting for Place
  bool drawersJoined_ = false;
  bool groupsChanged_ = false;
};

}  // namespace engine
