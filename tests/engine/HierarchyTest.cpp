// Objects and transforms: parenting, world placement, sibling order, component lookups, and the
// guard against bound-event chains that never end.
#include <gtest/gtest.h>

#include "engine/registry/TypeRegistry.h"
#include "support/TestWorld.h"

namespace {

// Builds small object trees in a TestWorld and checks placement, lookups, destruction and bound
// events on them. Marker, Other and Special are empty components that serve as things to look up,
// and Special derives from Marker so that it can answer for its base. Relay carries an event whose
// listeners reach its Poke method through the type registry, and LayoutRect is a Transform that
// counts its updates. Destroy works in two stages here: lookups skip a component as soon as it is
// requested, and the next Step carries it out.
struct Marker : engine::Component {};
struct Other : engine::Component {};
struct Special : Marker {};

TEST(Hierarchy, ReparentingKeepsOrResetsWorldPlacement) {
  test::TestWorld w;
  auto* parent = w.Make("parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  // Together these settings turn a local (x, y) into the world point (10 − 2y, 2x): scaled by 2,
  // turned by 90°, then moved by 10.
  parent->transform().SetLocalEulerAngles({0, 0, 90});
  auto* child = w.Make("child");
  child->transform().SetLocalPosition({10, 2, 0});
  // With true the world position stays (10, 2) and the local one is worked out anew: the offset
  // (0, 2) turned back is (2, 0), and halved it is (1, 0).
  child->transform().SetParent(&parent->transform(), true);
  const engine::Vec3 p = child->transform().position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 2, 1e-4);
  EXPECT_NEAR(child->transform().localPosition().x, 1, 1e-4) << "(0, 2) in a parent turned 90° and scaled 2";
  auto* other = w.Make("other");
  other->transform().SetLocalPosition({1, 0, 0});
  // With false the local (1, 0) is kept, and the parent now places it at (10 − 0, 2 × 1) = (10,
  // 2).
  other->transform().SetParent(&parent->transform(), false);
  EXPECT_NEAR(other->transform().position().x, 10, 1e-4);
  EXPECT_NEAR(other->transform().position().y, 2, 1e-4);
  // A parent inside the object's own subtree is refused.
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST(Hierarchy, SiblingOrderAndFind) {
  test::TestWorld w;
  auto* root = w.Make("root");
  auto* a = w.Make("a", root);
  auto* b = w.Make("b", root);
  w.Make("c", b);
  EXPECT_EQ(a->transform().GetSiblingIndex(), 0);
  a->transform().SetAsLastSibling();
  EXPECT_EQ(root->transform().GetChild(0), &b->transform());
  // The path starts below the object it is called on, so "root" itself is not part of it.
  EXPECT_EQ(root->transform().Find("b/c")->gameObject().name(), "c");
  EXPECT_EQ(root->transform().Find("b/x"), nullptr);
}

// Lookups remember each component's answer per type; asked again, and in any order, they must
// still give the first match in component order, base classes included, destroy-requested skipped.
TEST(Hierarchy, GetComponentFindsTheFirstLiveMatchBaseClassesIncluded) {
  test::TestWorld w;
  auto* g = w.Make("g");
  auto* other = g->AddComponent<Other>();
  auto* special = g->AddComponent<Special>();
  auto* marker = g->AddComponent<Marker>();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(g->GetComponent<Special>(), special);
    EXPECT_EQ(g->GetComponent<Marker>(), special) << "a derived type matches its base, first in order";
    EXPECT_EQ(g->GetComponent<Other>(), other);
    EXPECT_EQ(g->GetComponent<const Marker>(), special);
    EXPECT_EQ(g->GetComponent<engine::Transform>(), &g->transform());
    // The transform is a component too and comes first in the order, ahead of those added here, so
    // the common base type finds it.
    EXPECT_EQ(g->GetComponent<engine::Component>(), &g->transform());
  }
  std::vector<Marker*> markers;
  g->GetComponents(markers);
  EXPECT_EQ(markers, (std::vector<Marker*>{special, marker}));
  // From here on special must not be read through: the Step below ends its life, and lookups
  // already pass over it.
  w->Destroy(special);
  EXPECT_EQ(g->GetComponent<Marker>(), marker) << "destroy requested: skipped at once";
  EXPECT_EQ(g->GetComponent<Special>(), nullptr);
  w.Step();
  EXPECT_EQ(g->GetComponent<Marker>(), marker);
  // The cast to the base type makes As decide by the object's real type, and an unrelated type
  // gives null.
  EXPECT_EQ(static_cast<engine::Component*>(other)->As<Marker>(), nullptr);
}

TEST(Hierarchy, ComponentLookupsAndTheirActiveOnlyForms) {
  test::TestWorld w;
  auto* root = w.Make("root");
  auto* mid = w.Make("mid", root);
  auto* leaf = w.Make("leaf", mid);
  leaf->AddComponent<Marker>();
  root->AddComponent<Other>();
  EXPECT_NE(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_NE(leaf->GetComponentInParent<Other>(), nullptr);
  // Leaf keeps its own active flag but counts as inactive under mid, so the plain lookups miss it
  // and the forms with true still find it.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Marker>(true), nullptr);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 1u);
  EXPECT_NE(leaf->GetComponentInParent<Other>(true), nullptr);
  EXPECT_EQ(w->FindObjectOfType<Marker>(), nullptr);
  EXPECT_NE(w->FindObjectOfType<Marker>(true), nullptr);
}

struct Relay : engine::Component {
  engine::BoundEvent onPoke;
  void Poke() { onPoke.Invoke(); }
};

TEST(BoundEvents, ARunawayChainStopsWithOneMessage) {
  test::TestWorld w;
  // The type and its method have to be registered before Find and FindMethod can look them up by
  // name below.
  w->types().Component<Relay>("Relay").Method("Poke", &Relay::Poke);
  auto* g = w.Make("loop");
  auto* r = g->AddComponent<Relay>();
  engine::Listener self;
  // A listener names the object, the type and the method separately, so the target is the
  // GameObject and not its Relay.
  self.target = g;
  self.type = w->types().Find("Relay");
  self.method = self.type->FindMethod("Poke");
  r->onPoke.listeners.push_back(self);  // pokes itself for ever
  test::LogCapture logs;
  // That this call returns at all is part of the test, since each Poke invokes the event that
  // pokes again. The whole chain may leave one message, not one for each round.
  r->Poke();
  ASSERT_EQ(logs.lines().size(), 1u);
  EXPECT_NE(logs.lines()[0].find("Relay.Poke"), std::string::npos);
}

TEST(BoundEvents, ListenersOnDestroyedTargetsAreSkipped) {
  test::TestWorld w;
  w->types().Component<Relay>("Relay").Method("Poke", &Relay::Poke);
  auto* source = w.Make("source")->AddComponent<Relay>();
  auto* gone = w.Make("gone");
  gone->AddComponent<Relay>();
  engine::Listener l;
  l.target = gone;
  l.type = w->types().Find("Relay");
  l.method = l.type->FindMethod("Poke");
  source->onPoke.listeners.push_back(l);
  int code = 0;
  // A plain code listener sits beside the bound one; its count shows that Invoke still reaches it
  // when the other target is gone.
  source->onPoke.AddListener([&] { ++code; });
  w->Destroy(gone);
  // The Step completes the destruction, so the listener's target no longer exists when the event
  // fires.
  w.Step();
  source->Poke();
  EXPECT_EQ(code, 1);
}

}  // namespace

namespace {

struct LayoutRect : engine::Transform {
  int updates = 0;
  void Update() override { ++updates; }
};

TEST(Hierarchy, ATransformSubclassTakesThePlaceOfTheTransformOnALiveObject) {
  test::TestWorld w;
  auto* parent = w.Make("parent");
  auto* g = w.Make("g", parent);
  w.Make("kid", g);
  g->transform().SetLocalPosition({1, 2, 0});
  // One frame runs first, so the replacement happens on an object whose old transform has already
  // been through the loop.
  w.Step();
  // Adding a Transform subclass replaces the old transform and takes over its position, parent and
  // children. A pointer to the old one must not be kept across this call.
  auto* rect = g->AddComponent<LayoutRect>();
  EXPECT_EQ(&g->transform(), rect);
  EXPECT_EQ(rect->localPosition(), engine::Vec3(1, 2, 0));
  EXPECT_EQ(rect->parent(), &parent->transform());
  EXPECT_EQ(rect->childCount(), 1);
  w.Step(2);  // the old transform is gone from the frame loop; the new one is in it
  EXPECT_EQ(rect->updates, 2) << "one Update a frame, once started";
}

}  // namespace
