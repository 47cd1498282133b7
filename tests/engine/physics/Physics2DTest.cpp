// Hit tests: concave and holed polygons, overlapping pieces by depth, disabled and inactive
// colliders, transformed shapes, rays, and pointer presses on the nearest collider.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PointerPress.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace {

using engine::Collider2D;
using engine::Physics2D;
using engine::PolygonCollider2D;
using engine::Vec2;
using engine::Vec3;

// A "U": two arms standing on a base, with the notch between them open at the top.
const std::vector<Vec2> kU{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

// Fixture for the hit tests. Piece makes a named polygon collider at a given depth, and At turns a
// point query into the name of the object hit, so that tests can compare plain strings. Colliders
// from a test share one world, so shapes that should not affect each other are placed apart.
class Physics : public ::testing::Test {
 protected:
  Physics() { engine::RegisterEngineTypes(w.world); }
  PolygonCollider2D* Piece(const std::string& name, std::vector<std::vector<Vec2>> paths, float z = 0,
                           engine::GameObject* parent = nullptr) {
    auto* g = w.Make(name, parent);
    // The depth is local: a child made with z = 0 lies at its parent's depth.
    g->transform().SetLocalPosition({0, 0, z});
    auto* p = g->AddComponent<PolygonCollider2D>();
    p->paths = std::move(paths);
    return p;
  }
  std::string At(Vec2 p) {
    Collider2D* c = Physics2D::OverlapPoint(w.world, p);
    // OverlapPoint gives null on a miss, which becomes the empty string the case tables expect.
    return c ? c->gameObject().name() : "";
  }
  test::TestWorld w;
};

TEST_F(Physics, ConcavePolygonsAndHolesByTheEvenOddRule) {
  Piece("u", {kU});
  // Two paths in one collider: a point inside both is outside the shape. Going right from (12, 2)
  // crosses the edges at x = 13 and 14, an even number, so it is a miss; from (10.5, 2) it crosses
  // 11, 13 and 14, so it is a hit.
  Piece("ring", {{{10, 0}, {14, 0}, {14, 4}, {10, 4}}, {{11, 1}, {13, 1}, {13, 3}, {11, 3}}});
  struct Case { Vec2 p; const char* hit; };
  for (const Case& c : {Case{{0.5f, 2.5f}, "u"}, Case{{2.5f, 2.5f}, "u"}, Case{{1.5f, 0.5f}, "u"},
                        Case{{1.5f, 2.f}, ""},       // in the notch
                        Case{{1.5f, 3.5f}, ""}, Case{{-0.5f, 1.f}, ""},
                        Case{{10.5f, 2.f}, "ring"}, Case{{12.f, 2.f}, ""},  // in the hole
                        Case{{13.5f, 3.5f}, "ring"}})
    EXPECT_EQ(At(c.p), c.hit) << c.p.x << "," << c.p.y;
}

TEST_F(Physics, OverlappingPiecesTheNearerDepthWins) {
  const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  Piece("back", {square}, 0);
  // Smaller z is nearer, so -0.2 lies in front of 0. The squares share only the area from (1, 1)
  // to (2, 2).
  Piece("front", {{{1, 1}, {3, 1}, {3, 3}, {1, 3}}}, -0.2f);
  EXPECT_EQ(At({1.5f, 1.5f}), "front");
  EXPECT_EQ(At({0.5f, 0.5f}), "back");
  auto all = Physics2D::OverlapPointAll(w.world, {1.5f, 1.5f});
  ASSERT_EQ(all.size(), 2u);
  // The full list runs from nearest to farthest, so the covered piece comes second.
  EXPECT_EQ(all[1]->gameObject().name(), "back");
}

TEST_F(Physics, AtEqualDepthTheLaterInHierarchyWins) {
  const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  auto* first = Piece("first", {square}, 1);
  EXPECT_EQ(At({0.5f, 0.5f}), "first");
  // Local z 0 under a parent at z = 1 is world depth 1, so this is a true tie that only the
  // hierarchy can settle.
  Piece("child", {square}, 0, &first->gameObject());  // a child over its parent
  EXPECT_EQ(At({0.5f, 0.5f}), "child");
  Piece("second", {square}, 1);  // a later sibling over the earlier one and its children
  EXPECT_EQ(At({0.5f, 0.5f}), "second");
}

TEST_F(Physics, DisabledCollidersAndInactiveObjectsAreNeverHit) {
  auto* near = Piece("near", {kU}, -1);
  Piece("far", {kU}, 0);
  near->SetEnabled(false);
  // No Step comes between the change and the query: switching a collider or its object off counts
  // at once.
  EXPECT_EQ(At({0.5f, 0.5f}), "far");
  near->SetEnabled(true);
  EXPECT_EQ(At({0.5f, 0.5f}), "near");
  near->gameObject().SetActive(false);
  EXPECT_EQ(At({0.5f, 0.5f}), "far");
}

TEST_F(Physics, ShapesFollowTheirTransformAndOffset) {
  auto* box = w.Make("box")->AddComponent<engine::BoxCollider2D>();
  box->size = {2, 1};
  // In its own space the box covers x 0 to 2 and y -0.5 to 0.5. Turned by 90 degrees and moved, it
  // covers x 9.5 to 10.5 and y 0 to 2.
  box->offset = {1, 0};
  box->transform().SetLocalPosition({10, 0, 0});
  box->transform().SetLocalEulerAngles({0, 0, 90});  // the 2 × 1 box now stands 1 wide, 2 tall above x = 10
  auto* circle = w.Make("circle")->AddComponent<engine::CircleCollider2D>();
  circle->transform().SetLocalPosition({-10, 0, 0});
  circle->transform().SetLocalScale({4, 1, 1});  // an ellipse 4 wide, 1 tall
  struct Case { Vec2 p; const char* hit; };
  // (11.5, 0.2) would be inside the box if it were not turned, so that miss proves the rotation.
  // The ellipse reaches 2 units sideways and 0.5 up, so 1.9 along is a hit and 0.6 up is a miss.
  for (const Case& c : {Case{{10, 1.9f}, "box"}, Case{{10.4f, 1}, "box"}, Case{{11.5f, 0.2f}, ""},
                        Case{{10, -0.5f}, ""}, Case{{-8.1f, 0}, "circle"}, Case{{-10, 0.6f}, ""}})
    EXPECT_EQ(At(c.p), c.hit) << c.p.x << "," << c.p.y;
}

TEST_F(Physics, RaysReportTheNearestEntryAndTheCameraRayTheNearestDepth) {
  Piece("left", {{{2, -1}, {3, -1}, {3, 1}, {2, 1}}}, 0);
  Piece("right", {{{5, -1}, {6, -1}, {6, 1}, {5, 1}}}, -1);
  auto hit = Physics2D::Raycast(w.world, {0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  // A ray in the plane goes by distance along the ray: "left" wins although "right" is nearer in
  // depth.
  EXPECT_EQ(hit.gameObject()->name(), "left");
  EXPECT_NEAR(hit.distance, 2.f, 1e-5f);
  EXPECT_NEAR(hit.point.x, 2.f, 1e-5f);
  // The length limit of 1.5 ends before the first edge at x = 2.
  EXPECT_FALSE(Physics2D::Raycast(w.world, {0, 0}, {1, 0}, 1.5f));
  EXPECT_EQ(Physics2D::RaycastAll(w.world, {0, 0}, {1, 0}).size(), 2u);
  // A zero direction is a tap at the origin.
  EXPECT_EQ(Physics2D::Raycast(w.world, {5.5f, 0}, {0, 0}).gameObject()->name(), "right");
  // x = 4 lies in the gap between the two pieces.
  EXPECT_FALSE(Physics2D::Raycast(w.world, {4, 0}, {0, 0}));

  // The camera's ray, from z = -10 along +z, through overlapping pieces at different depths.
  Piece("deep", {{{5, -1}, {6, -1}, {6, 1}, {5, 1}}}, 3);
  const auto through = Physics2D::GetRayIntersectionAll(w.world, {{5.5f, 0, -10}, {0, 0, 1}});
  ASSERT_EQ(through.size(), 2u);
  EXPECT_EQ(through[0].gameObject()->name(), "right");
  // From z = -10 to the piece at z = -1 is 9 units. "left" is missing from the results because it
  // ends at x = 3, well short of 5.5.
  EXPECT_NEAR(through[0].distance, 9.f, 1e-4f);
  EXPECT_EQ(through[1].gameObject()->name(), "deep");
}

struct PressProbe : engine::Component, engine::PointerPressReceiver {
  int presses = 0;
  Vec2 last;
  void OnPointerPress(const engine::PointerPress& p) override {
    ++presses;
    last = p.worldPosition;
  }
};
// Overrides only the call without arguments, to show that a receiver can listen for either form.
struct MouseDownProbe : engine::Component, engine::PointerPressReceiver {
  int downs = 0;
  void OnMouseDown() override { ++downs; }
};

TEST_F(Physics, APressReachesOnlyTheNearestColliderOnce) {
  auto* back = Piece("back", {kU}, 0);
  auto* front = Piece("front", {kU}, -1);
  auto* backProbe = back->gameObject().AddComponent<PressProbe>();
  auto* frontProbe = front->gameObject().AddComponent<PressProbe>();
  auto* frontDown = front->gameObject().AddComponent<MouseDownProbe>();
  w.Step();
  // The mapping belongs to the dispatcher, not to this world, so it must be cleared at the end of
  // the test. Here 100 pixels are one unit: (50, 50) becomes (0.5, 0.5), a point inside both
  // pieces.
  engine::PointerPressDispatcher::SetScreenToWorld([](engine::World&, Vec2 s) { return s / 100.f; });
  // Push only queues the event; the following Step delivers it.
  w->input().Push({engine::InputEvent::Type::TouchDown, 1, {50, 50}});
  w.Step();
  EXPECT_EQ(frontProbe->presses, 1);
  EXPECT_EQ(frontDown->downs, 1);
  EXPECT_EQ(backProbe->presses, 0);
  EXPECT_FLOAT_EQ(frontProbe->last.x, 0.5f);
  w.Step(3);  // a held finger presses once
  EXPECT_EQ(frontProbe->presses, 1);

  // A disabled receiver hears nothing; with the front collider off, the back one is pressed.
  frontDown->SetEnabled(false);
  front->SetEnabled(false);
  // A new finger number, because finger 1 was never lifted and a held finger does not press again.
  w->input().Push({engine::InputEvent::Type::TouchDown, 2, {50, 50}});
  w.Step();
  EXPECT_EQ(backProbe->presses, 1);
  EXPECT_EQ(frontDown->downs, 1);
  // A press in the notch reaches nobody.
  w->input().Push({engine::InputEvent::Type::TouchDown, 3, {150, 200}});
  w.Step();
  // Pixel (150, 200) maps to (1.5, 2), between the arms of the U, so the count stays at 1.
  EXPECT_EQ(backProbe->presses, 1);
  // Puts back the default, the main camera, which the next test relies on.
  engine::PointerPressDispatcher::SetScreenToWorld(nullptr);
}

TEST_F(Physics, WithoutAMappingPressesGoThroughTheMainCamera) {
  auto* cam = w.Make("Camera")->AddComponent<engine::Camera>();
  cam->transform().SetLocalPosition({0, 0, -10});
  // The camera needs the screen size to turn pixels into world units.
  w->input().SetScreenSize({1920, 1080});
  auto* target = Piece("target", {{{2, -1}, {4, -1}, {4, 1}, {2, 1}}});
  auto* probe = target->gameObject().AddComponent<PressProbe>();
  w.Step();
  // 10 world units span the 1080 pixels: x = 3 is 960 + 3 × 108 pixels.
  w->input().Push({engine::InputEvent::Type::TouchDown, 1, {960 + 3 * 108, 540}});
  w.Step();
  // Stops the test here on failure, since the probe's position is set only by a press.
  ASSERT_EQ(probe->presses, 1);
  EXPECT_NEAR(probe->last.x, 3.f, 1e-3f);
  EXPECT_NEAR(probe->last.y, 0.f, 1e-3f);
}

TEST_F(Physics, PolygonPathsComeFromSceneData) {
  const auto doc = engine::Json::parse(R"({ "objects": [ { "name": "piece", "components": [
      { "type": "PolygonCollider2D", "isTrigger": true, "offset": [1, 0],
        "paths": [ [[0,0],[3,0],[3,3],[2,3],[2,1],[1,1],[1,3],[0,3]] ] } ] } ] })");
  std::vector<engine::GameObject*> roots;
  std::vector<std::string> errors;
  ASSERT_TRUE(engine::SceneLoader::Build(w.world, doc, "scenes/Test.json", roots, errors)) << errors[0];
  auto* made = w.world.Instantiate(*roots[0]);
  auto* p = made->GetComponent<PolygonCollider2D>();
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->isTrigger);
  EXPECT_EQ(p->pathCount(), 1);
  EXPECT_EQ(p->GetPath(0).size(), 8u);
  EXPECT_EQ(At({1.5f, 0.5f}), "piece");
  // Without the offset this point would be in the right arm, so the miss proves that the offset
  // was read and applied.
  EXPECT_EQ(At({2.5f, 2.f}), "");  // the notch, moved by the offset
}

}  // namespace
