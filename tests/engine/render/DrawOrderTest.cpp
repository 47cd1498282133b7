// Draw order (sorting layer/order, depth, hierarchy, sorting groups), clipping and the light.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderFixture.h"

namespace {

using engine::Vec3;

// The order in which the named sprites' textures are drawn.
std::string DrawnOrder(test::RenderFixture& f, const std::vector<std::pair<std::string, const engine::Texture*>>& names) {
  engine::DrawList list;
  f.frame->BuildCameraList(*f.w, *f.camera, {200, 100}, list);
  std::string out;
  for (const auto& b : list.batches())
    for (const auto& [n, t] : names)
      if (t == b.texture) out += n;
  return out;
}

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
  auto* a = f.AddSprite("A", test::FlatSprite(255, 0, 0), {0, 0, c.zA});
  auto* b = f.AddSprite("B", test::FlatSprite(0, 255, 0), {0, 0, c.zB});
  a->sortingOrder = c.orderA;
  b->sortingOrder = c.orderB;
  EXPECT_EQ(DrawnOrder(f, {{"A", a->sprite->texture.get()}, {"B", b->sprite->texture.get()}}), c.expected) << c.what;
}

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
  auto* seen = f.AddSprite("seen", test::FlatSprite(0, 255, 0), {0, 0, 0});
  EXPECT_EQ(DrawnOrder(f, {{"b", behind->sprite->texture.get()}, {"f", far->sprite->texture.get()},
                           {"o", off->sprite->texture.get()}, {"h", hidden->sprite->texture.get()},
                           {"s", seen->sprite->texture.get()}}),
            "s");
}

TEST(GlobalLight, MultipliesWorldColoursByIntensity) {
  test::RenderFixture f;
  f.AddSprite("A", test::FlatSprite(255, 255, 255), {0, 0, 0})->color = {1, 0.5f, 1, 1};
  f.w.Make("Light")->AddComponent<engine::Light2D>()->intensity = 0.5f;
  engine::DrawList list;
  f.frame->BuildCameraList(*f.w, *f.camera, {200, 100}, list);
  ASSERT_FALSE(list.vertices().empty());
  const SDL_Color c = list.vertices().front().color;
  EXPECT_EQ(c.r, 128);
  EXPECT_EQ(c.g, 64);
  EXPECT_EQ(c.a, 255);  // light never fades
}

}  // namespace
