// Draw order (sorting layer/order, depth, hierarchy, sorting groups), clipping and the light.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/RendererRegistry.h"

namespace {

using engine::Vec3;

// The order in which the named sprites' textures are drawn.
std::string DrawnOrder(test::RenderFixture& f, const std::vector<std::pair<std::string, const engine::Texture*>>& names) {
  // The list is built directly and its batches are read back, so the order can be checked without
  // looking at pixels. This works only if every named sprite has a texture of its own; batches
  // with other textures are passed over.
  engine::DrawList list;
  f.frame->BuildCameraList(*f.w, *f.camera, {200, 100}, list);
  std::string out;
  for (const auto& b : list.batches())
    for (const auto& [n, t] : names)
      if (t == b.texture) out += n;
  return out;
}

// A is created before B, so A is also first in the hierarchy and a full tie must read "AB".
struct OrderCase {
  const char* what;
  int orderA, orderB;
  float zA, zB;
  const char* expected;  // A drawn first: "AB"
};

class DrawOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrder, SortingOrderThenDepthThenHierarchy) {
  const OrderCase& c = GetParam();
  test::RenderFixture f;
  // Both sprites sit at the same x and y and have separate textures, so only the order, the depth
  // and the place in the hierarchy can decide.
  auto* a = f.AddSprite("A", test::FlatSprite(255, 0, 0), {0, 0, c.zA});
  auto* b = f.AddSprite("B", test::FlatSprite(0, 255, 0), {0, 0, c.zB});
  a->sortingOrder = c.orderA;
  b->sortingOrder = c.orderB;
  EXPECT_EQ(DrawnOrder(f, {{"A", a->sprite->texture.get()}, {"B", b->sprite->texture.get()}}), c.expected) << c.what;
}

// In the second row A is farther away (z = 5 against -5) but has the higher order, so it is still
// drawn last: the order is compared before the depth.
INSTANTIATE_TEST_SUITE_P(Cases, DrawOrder,
                         ::testing::Values(OrderCase{"higher order drawn later", 1, 0, 0, 0, "BA"},
                                           OrderCase{"order beats depth", 1, 0, 5, -5, "BA"},
                                           OrderCase{"nearer (smaller z) drawn later", 0, 0, -1, 0, "BA"},
                                           OrderCase{"farther drawn first", 0, 0, 2, 1, "AB"},
                                           OrderCase{"ties keep hierarchy order", 0, 0, 0, 0, "AB"}));

TEST(DrawOrderGroups, ASortingGroupKeepsItsChildrenTogether) {
  test::RenderFixture f;
  engine::GameObject* group = f.w.Make("Group");
  group->AddComponent<engine::SortingGroup>()->sortingOrder = 5;
  auto* inner1 = f.AddSprite("1", test::FlatSprite(255, 0, 0), {0, 0, 0}, group);
  auto* inner2 = f.AddSprite("2", test::FlatSprite(0, 0, 255), {0, 0, 0}, group);
  auto* outside = f.AddSprite("O", test::FlatSprite(0, 255, 0), {0, 0, 0});
  inner1->sortingOrder = 100;  // only orders it inside the group
  inner2->sortingOrder = -100;
  outside->sortingOrder = 4;
  // The group as a whole has order 5 and so follows the outside sprite with 4. If the children's
  // own orders counted outside the group, -100, 4 and 100 would give "2O1" instead.
  EXPECT_EQ(DrawnOrder(f, {{"1", inner1->sprite->texture.get()},
                           {"2", inner2->sprite->texture.get()},
                           {"O", outside->sprite->texture.get()}}),
            "O21");
}

TEST(DrawOrderFiltering, ClipPlanesInactiveObjectsAndTheViewLeaveThingsOut) {
  test::RenderFixture f;
  auto* behind = f.AddSprite("behind", test::FlatSprite(255, 0, 0), {0, 0, -20});   // behind the camera
  auto* far = f.AddSprite("far", test::FlatSprite(255, 0, 0), {0, 0, 2000});       // past the far plane
  auto* off = f.AddSprite("off", test::FlatSprite(255, 0, 0), {40, 0, 0});         // outside the view
  auto* hidden = f.AddSprite("hidden", test::FlatSprite(255, 0, 0), {0, 0, 0});
  hidden->gameObject().SetActive(false);
  // In the same place as the hidden sprite, so only being inactive can explain why that one is
  // left out.
  auto* seen = f.AddSprite("seen", test::FlatSprite(0, 255, 0), {0, 0, 0});
  EXPECT_EQ(DrawnOrder(f, {{"b", behind->sprite->texture.get()}, {"f", far->sprite->texture.get()},
                           {"o", off->sprite->texture.get()}, {"h", hidden->sprite->texture.get()},
                           {"s", seen->sprite->texture.get()}}),
            "s");
}

// The world's registry keeps renderers in draw order as things change from frame to frame; what
// it draws must be what searching the whole tree and sorting would give (this walk is that
// search, written out plainly).
class RegistryOrder : public ::testing::Test {
 protected:
  // Builds two plain trees, P with three children and Q alone, and a group G with two children.
  // The group's order 1 puts G1 and G2 after the others, which all start at 0.
  void SetUp() override {
    p = Sprite("P");
    p1 = Sprite("P1", p);
    p2 = Sprite("P2", p);
    p3 = Sprite("P3", p);
    q = Sprite("Q");
    g = f.w.Make("G");
    group = g->AddComponent<engine::SortingGroup>();
    group->sortingOrder = 1;
    g1 = Sprite("G1", g);
    g2 = Sprite("G2", g);
  }

  engine::GameObject* Sprite(const char* name, engine::GameObject* parent = nullptr) {
    hue_ += 20;  // a texture of its own, so its triangles are a batch of their own
    auto* r = f.AddSprite(name, test::FlatSprite(static_cast<Uint8>(hue_), 0, 0), {0, 0, 0}, parent);
    return &r->gameObject();
  }

  // Object names in the order their sprites' triangles come out.
  std::string Drawn() {
    engine::DrawList list;
    f.frame->BuildCameraList(*f.w, *f.camera, {200, 100}, list);
    std::map<const engine::Texture*, std::string> names;
    // Names are looked up by texture, so a second renderer on an object shows up as that object's
    // name printed twice.
    for (const auto* r : AllSprites()) names[r->sprite->texture.get()] = r->gameObject().name();
    std::string out;
    for (const auto& b : list.batches()) out += names[b.texture] + " ";
    return out;
  }

  // The reference answer: walks both scenes, notes each visible sprite with its group and its
  // place in the tree, then sorts by a key. It shares no code with the registry, so a rule changed
  // in one must be changed here too.
  std::string Expected() {
    // index is the object's place in the walk and groupIndex that of the object holding its group.
    // Both come from the same counter, so grouped and ungrouped sprites can be compared.
    struct Found {
      const engine::SpriteRenderer* r;
      const engine::SortingGroup* group;
      int index, groupIndex;
    };
    std::vector<Found> found;
    int counter = 0;
    std::function<void(const engine::GameObject&, const engine::SortingGroup*, int)> walk =
        [&](const engine::GameObject& o, const engine::SortingGroup* sg, int sgIndex) {
          // Leaving here skips the whole subtree, which is why checking the object's own flag is
          // enough.
          if (!o.activeSelf()) return;
          // Counted before the children are visited, so a parent comes before its children and is
          // drawn under them in a tie.
          const int index = counter++;
          // Groups are looked for before renderers, so a sprite on the group's own object belongs
          // to the group whatever the order of the components. An inner group replaces the outer
          // one for its subtree only, since sg and sgIndex are passed by value.
          for (const auto& c : o.components())
            if (auto* s = dynamic_cast<const engine::SortingGroup*>(c.get()); s && s->enabled() && !s->IsDestroyRequested())
              sg = s, sgIndex = index;
          for (const auto& c : o.components())
            if (auto* r = dynamic_cast<const engine::SpriteRenderer*>(c.get()); r && r->enabled() && !r->IsDestroyRequested())
              found.push_back({r, sg, index, sgIndex});
          for (const engine::Transform* k : o.transform().children()) walk(k->gameObject(), sg, sgIndex);
        };
    // The persistent scene is walked second with the counter running on, so its objects come last
    // in a tie.
    for (engine::Scene* s : {&f.w->activeScene(), &f.w->persistentScene()})
      for (const engine::Transform* root : s->roots()) walk(root->gameObject(), nullptr, 0);
    auto key = [](const Found& x) {
      const engine::SortingGroup* sg = x.group;
      const float z = x.r->transform().position().z;
      // The first four parts place the group as a whole, or the sprite itself if it has no group;
      // the last four order sprites within a group. Depth is negated so that the farther sprite
      // sorts first: z = 3 gives -3, which is before 0.
      return std::make_tuple(sg ? sg->sortingLayer : x.r->sortingLayer, sg ? sg->sortingOrder : x.r->sortingOrder,
                             -(sg ? sg->transform().position().z : z), sg ? x.groupIndex : x.index, x.r->sortingLayer,
                             x.r->sortingOrder, -z, x.index);
    };
    // Two renderers on one object can have equal keys; a stable sort keeps them in component
    // order.
    std::stable_sort(found.begin(), found.end(), [&](const Found& a, const Found& b) { return key(a) < key(b); });
    std::string out;
    for (const Found& x : found) out += x.r->gameObject().name() + " ";
    return out;
  }

  std::vector<const engine::SpriteRenderer*> AllSprites() {
    std::vector<const engine::SpriteRenderer*> out;
    for (engine::Scene* s : {&f.w->activeScene(), &f.w->persistentScene()})
      for (const engine::Transform* root : s->roots())
        for (auto* r : root->gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) out.push_back(r);
    return out;
  }

  static engine::SpriteRenderer* R(engine::GameObject* o) { return o->GetComponent<engine::SpriteRenderer>(); }

  test::RenderFixture f;
  engine::GameObject *p, *p1, *p2, *p3, *q, *g, *g1, *g2;
  engine::SortingGroup* group;
  int hue_ = 0;
};

// The changes build on each other: each is applied to the tree the earlier ones left behind, so
// their order matters. For example, P2's renderer gets its sorting order before a later entry
// destroys it.
TEST_F(RegistryOrder, FollowsEveryKindOfChangeBetweenFrames) {
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes = {
      {"nothing yet", [] {}},
      {"re-parenting", [&] { p3->transform().SetParent(&q->transform()); }},
      {"a sibling moved last", [&] { p1->transform().SetAsLastSibling(); }},
      {"a root moved first", [&] { q->transform().SetAsFirstSibling(); }},
      {"a sorting order", [&] { R(p2)->sortingOrder = -1; }},
      {"a sorting layer", [&] { R(q)->sortingLayer = 2; }},
      {"depth", [&] { p->transform().SetLocalPosition({0, 0, 3}); }},
      {"a renderer enabled again (its tree place, not the enabling order)",
       [&] { R(p)->SetEnabled(false); f.w.Step(); R(p)->SetEnabled(true); }},
      {"a subtree switched off and on", [&] { p->SetActive(false); f.w.Step(); p->SetActive(true); }},
      {"a group's order", [&] { group->sortingOrder = -5; }},
      {"a group switched off", [&] { group->SetEnabled(false); }},
      {"a group switched on", [&] { group->SetEnabled(true); }},
      {"a group's object moved nearer", [&] { g->transform().SetLocalPosition({0, 0, -1}); }},
      {"a new object put first among its siblings",
       [&] { Sprite("N", p)->transform().SetAsFirstSibling(); }},
      {"a second renderer on one object", [&] {
         // It has its own texture and therefore its own batch, so P1 is expected twice from here
         // on.
         auto* extra = p1->AddComponent<engine::SpriteRenderer>();
         extra->sprite = test::FlatSprite(1, 2, 3);
       }},
      {"a renderer's destruction requested (drawn no more this very frame)", [&] { f.w->Destroy(R(p2)); }},
      {"a group's destruction requested", [&] { f.w->Destroy(group); }},
      {"the destruction applied", [&] { f.w.Step(); }},
      {"an object moved to the persistent scene", [&] { f.w->DontDestroyOnLoad(*q); }},
  };
  f.w.Step();
  for (const Change& c : changes) {
    c.apply();
    // No Step comes between a change and this check unless the change makes one itself, so drawing
    // must pick the change up in the same frame.
    EXPECT_EQ(Drawn(), Expected()) << "after " << c.what;
  }
}

// A world stepped without drawing never refreshes its registry: renderers switched off and on
// leave gaps that only a Refresh used to close, and the list grew by one per switch.
TEST_F(RegistryOrder, UndrawnFramesDoNotGrowTheListOfRenderers) {
  const engine::RendererRegistry& registry = f.w->renderers();
  // Drawing once brings the list up to date, so the capacity taken next is that of a settled list.
  Drawn();
  const std::size_t room = registry.renderers().capacity();
  // Three times the capacity in rounds: even one entry left behind per round would overflow the
  // list and force it to grow.
  for (std::size_t i = 0; i < room * 3; ++i) {
    R(p1)->SetEnabled(false);
    f.w.Step();
    R(p1)->SetEnabled(true);
    f.w.Step();
  }
  // Capacity is compared rather than size, because it does not shrink when entries are removed and
  // so still shows growth that happened along the way.
  EXPECT_EQ(registry.renderers().capacity(), room);
  EXPECT_EQ(Drawn(), Expected());
}

TEST_F(RegistryOrder, SortsOnlyWhenTheOrderChanges) {
  engine::RendererRegistry& registry = f.w->renderers();
  // Settles the order first, so that the count taken next does not miss a sort still due from the
  // set-up.
  Drawn();
  const auto sorts = registry.sortCount();
  // Neither change alters a sort key: x is not part of it, and the sorting order is already 0.
  p->transform().SetLocalPosition({1, 0, 0});  // moved, but not in depth
  R(p1)->sortingOrder = 0;                     // written, but the same
  Drawn();
  EXPECT_EQ(registry.sortCount(), sorts) << "a frame whose order holds sorts nothing";
  R(p1)->sortingOrder = 3;
  Drawn();
  // Exactly one more: the changed order costs a single sort when the next list is built.
  EXPECT_EQ(registry.sortCount(), sorts + 1);
  EXPECT_EQ(Drawn(), Expected());
}

TEST(GlobalLight, MultipliesWorldColoursByIntensity) {
  test::RenderFixture f;
  f.AddSprite("A", test::FlatSprite(255, 255, 255), {0, 0, 0})->color = {1, 0.5f, 1, 1};
  f.w.Make("Light")->AddComponent<engine::Light2D>()->intensity = 0.5f;
  engine::DrawList list;
  f.frame->BuildCameraList(*f.w, *f.camera, {200, 100}, list);
  // Must stop the test on failure, because front() on an empty vector is undefined.
  ASSERT_FALSE(list.vertices().empty());
  const SDL_Color c = list.vertices().front().color;
  // Red is 1 × 0.5 × 255 = 127.5, rounded to 128; green is 0.5 × 0.5 × 255 = 63.75, rounded to 64.
  EXPECT_EQ(c.r, 128);
  EXPECT_EQ(c.g, 64);
  EXPECT_EQ(c.a, 255);  // light never fades
}

}  // namespace
