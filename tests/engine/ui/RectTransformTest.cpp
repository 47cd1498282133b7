// Layout rectangles: anchors, pivot, offsets and size to rectangle and position; what survives
// a parent's resize, a re-parenting and a copy.
#include <gtest/gtest.h>

#include "UiTestWorld.h"

namespace {

using engine::RectTransform;
using engine::Vec2;

// One row per layout: the five values written to the child, then what must be read back from it.
// The second test runs the same rows the other way, from the offsets to position and size.
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  // The span between the anchors plus sizeDelta. Stretched with an inset: 1000 − 20 = 980 wide and
  // 500 − 20 = 480 high.
  Vec2 size;        // expected
  // The anchor point plus anchoredPosition, where the pivot picks the point between split anchors.
  // For the top right corner: 500 − 10 = 490 and 250 − 20 = 230.
  Vec2 local;       // expected local position, the parent's pivot at its centre
  // Each corner measured from its own anchor. For the top right corner offsetMin is −10 − 100 =
  // −110 and −20 − 50 = −70, while offsetMax equals the anchored position because the pivot sits
  // on that corner.
  Vec2 offsetMin, offsetMax;
};

// The parent is 1000 × 500 with its pivot in the middle, so its rectangle runs from (−500, −250).
const AnchorCase kAnchors[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {0, 0}, {-50, -25}, {50, 25}},
    {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {100, 50}, {490, 230}, {-110, -70}, {-10, -20}},
    {"bottom left, pivot centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {60, 30}, {100, 50}, {100, 50}, {-440, -220}, {10, 5}, {110, 55}},
    {"stretched, inset 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {980, 480}, {0, 0}, {10, 10}, {-10, -10}},
    {"stretched across, pivot bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 80}, {1000, 80}, {0, -245}, {0, 5}, {0, 85}},
    {"split anchors, pivot left", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0.5f}, {0, 0}, {0, 40}, {500, 40}, {-250, 0}, {0, -20}, {0, 20}},
};

class Anchoring : public ::testing::TestWithParam<AnchorCase> {
 protected:
  test::UiTestWorld w;
  RectTransform* parent = nullptr;
  void SetUp() override {
    parent = w.MakeRect(nullptr, "parent", {0.5f, 0.5f}, {0, 0}, {1000, 500});
  }
};

TEST_P(Anchoring, AnchorsPivotAndSizeGiveTheRectangle) {
  const AnchorCase& c = GetParam();
  // The starting anchors and zero size are placeholders: all five properties are overwritten from
  // the row below, so nothing of them may show in the result.
  RectTransform* r = w.MakeRect(&parent->gameObject(), "child", {0.5f, 0.5f}, {}, {});
  r->SetAnchorMin(c.anchorMin);
  r->SetAnchorMax(c.anchorMax);
  r->SetPivot(c.pivot);
  r->SetAnchoredPosition(c.anchoredPosition);
  r->SetSizeDelta(c.sizeDelta);
  EXPECT_EQ(r->size(), c.size);
  EXPECT_EQ(r->localPosition().xy(), c.local);
  EXPECT_EQ(r->offsetMin(), c.offsetMin);
  EXPECT_EQ(r->offsetMax(), c.offsetMax);
  // rect() is measured from the child's own pivot, not from the parent: 100 × 50 with its pivot at
  // the centre starts at (−50, −25), with its pivot at the upper right at (−100, −50).
  EXPECT_EQ(r->rect().min(), (Vec2{-c.pivot.x * c.size.x, -c.pivot.y * c.size.y}));
}

TEST_P(Anchoring, OffsetsGiveTheSameRectangleBack) {
  const AnchorCase& c = GetParam();
  RectTransform* r = w.MakeRect(&parent->gameObject(), "child", {0.5f, 0.5f}, {}, {});
  r->SetAnchorMin(c.anchorMin);
  r->SetAnchorMax(c.anchorMax);
  r->SetPivot(c.pivot);
  // The two offsets together replace position and size. For the top right corner the size is −10 −
  // (−110) = 100, and the position is −110 plus the pivot's share of that, 1 × 100, which gives
  // −10 again.
  r->SetOffsetMin(c.offsetMin);
  r->SetOffsetMax(c.offsetMax);
  EXPECT_EQ(r->sizeDelta(), c.sizeDelta);
  EXPECT_EQ(r->anchoredPosition(), c.anchoredPosition);
  EXPECT_EQ(r->localPosition().xy(), c.local);
}

// Every row runs through both tests above, so a new row needs offsets that agree with its position
// and size.
INSTANTIATE_TEST_SUITE_P(Cases, Anchoring, ::testing::ValuesIn(kAnchors), test::CaseName());

class Rectangles : public ::testing::Test {
 protected:
  test::UiTestWorld w;
};

TEST_F(Rectangles, ChildrenFollowTheirParentsEdgesWhenItResizes) {
  RectTransform* parent = w.MakeRect(nullptr, "parent", {0.5f, 0.5f}, {}, {1000, 500});
  RectTransform* right = w.MakeRect(&parent->gameObject(), "right", {1, 0.5f}, {-50, 0}, {20, 20});
  RectTransform* fill = w.MakeRect(&parent->gameObject(), "fill", {0, 0}, {}, {0, 0});
  fill->SetAnchorMax({1, 1});
  // Hangs two levels below the rectangle that is resized, so the change has to pass through the
  // stretched one to reach it.
  RectTransform* grandchild = w.MakeRect(&fill->gameObject(), "inner", {1, 1}, {}, {10, 10});
  parent->SetSizeDelta({2000, 500});
  // Half the new width less 50: 1000 − 50. A position left over from before the resize would be
  // 450.
  EXPECT_EQ(right->localPosition().x, 950);
  EXPECT_EQ(right->anchoredPosition(), (Vec2{-50, 0}));
  EXPECT_EQ(fill->size(), (Vec2{2000, 500}));
  EXPECT_EQ(grandchild->localPosition().xy(), (Vec2{1000, 250}));
}

TEST_F(Rectangles, SizeWithCurrentAnchorsAndInsetFromEdges) {
  RectTransform* parent = w.MakeRect(nullptr, "parent", {0.5f, 0.5f}, {}, {1000, 500});
  RectTransform* r = w.MakeRect(&parent->gameObject(), "r", {0, 0}, {}, {0, 0});
  r->SetAnchorMax({1, 1});
  r->SetSize({300, 200});
  // With the anchors on the parent's edges, sizeDelta is the wanted size less the parent's: 300 −
  // 1000 and 200 − 500.
  EXPECT_EQ(r->sizeDelta(), (Vec2{-700, -300}));
  // Moves both vertical anchors to the named edge, so from here on the height is 100 by itself and
  // no longer depends on the parent's.
  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30, 100);
  EXPECT_EQ(r->anchorMin().y, 1);
  EXPECT_EQ(r->anchorMax().y, 1);
  EXPECT_FLOAT_EQ(r->localPosition().y + r->rect().max().y, 250 - 30);  // top edge 30 below the parent's
  EXPECT_FLOAT_EQ(r->size().y, 100);
  r->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 40, 60);
  // Position plus the rectangle's far side gives the edge in the parent's space, whatever the
  // pivot is.
  EXPECT_FLOAT_EQ(r->localPosition().x + r->rect().max().x, 500 - 40);
  EXPECT_FLOAT_EQ(r->size().x, 60);
}

TEST_F(Rectangles, LocalPositionWritesAndWorldKeepingReparentsBecomeTheAnchoredPosition) {
  RectTransform* a = w.MakeRect(nullptr, "a", {0.5f, 0.5f}, {}, {1000, 500});
  RectTransform* b = w.MakeRect(nullptr, "b", {0.5f, 0.5f}, {}, {400, 400});
  b->SetLocalPosition({300, 0, 0});
  RectTransform* r = w.MakeRect(&a->gameObject(), "r", {0, 0}, {50, 50}, {10, 10});
  // The anchor is a's lower left corner, (−500, −250), plus (50, 50).
  EXPECT_EQ(r->localPosition().xy(), (Vec2{-450, -200}));
  r->SetLocalPosition({-400, -200, 2});
  // The write is turned back into a distance from the anchor: −400 + 500 = 100 and −200 + 250 =
  // 50. The z has no anchor and is kept as written.
  EXPECT_EQ(r->anchoredPosition(), (Vec2{100, 50}));
  EXPECT_EQ(r->localPosition().z, 2);
  // Read before the move, since re-parenting rewrites the local and anchored values.
  const engine::Vec3 world = r->position();
  r->SetParent(b, true);
  EXPECT_EQ(r->position(), world);
  EXPECT_EQ(r->anchoredPosition(), (Vec2{-500, 0}));  // b's lower left is (100, −200) in the world
}

TEST_F(Rectangles, ACopiedTemplateLandsWhereItsAnchorsSayUnderItsNewParent) {
  RectTransform* screen = w.MakeRect(nullptr, "screen", {0.5f, 0.5f}, {}, {1920, 1080});
  RectTransform* tmpl = w.MakeRect(nullptr, "badge", {1, 1}, {-40, -40}, {60, 60});
  engine::GameObject* copy = w->Instantiate(tmpl->gameObject(), &screen->transform());
  auto* rt = dynamic_cast<RectTransform*>(&copy->transform());
  // Later lines go through the pointer, so the test stops here if the copy came out with a plain
  // transform.
  ASSERT_NE(rt, nullptr);
  EXPECT_EQ(rt->anchoredPosition(), (Vec2{-40, -40}));
  EXPECT_EQ(rt->localPosition().xy(), (Vec2{920, 500}));
  // Without keeping the world position, the anchored values survive and the template lands on the
  // same spot as its copy: 960 − 40 and 540 − 40.
  tmpl->transform().SetParent(&screen->transform(), false);
  EXPECT_EQ(tmpl->localPosition().xy(), (Vec2{920, 500}));
}

TEST_F(Rectangles, ReplacingAPlainTransformKeepsParentAndChildren) {
  engine::GameObject* parent = w.Make("parent");
  engine::EnsureRectTransform(*parent).SetSizeDelta({200, 100});
  engine::GameObject* g = w.Make("g", parent);
  engine::GameObject* kid = w.Make("kid", g);
  // The kid gets its rectangle while its parent g still has a plain transform, so the anchors have
  // no parent rectangle to refer to until g is converted.
  engine::EnsureRectTransform(*kid).SetAnchorMin({1, 1});
  engine::EnsureRectTransform(*kid).SetAnchorMax({1, 1});
  RectTransform& rt = engine::EnsureRectTransform(*g);
  EXPECT_EQ(rt.parent(), &parent->transform());
  ASSERT_EQ(rt.childCount(), 1);
  EXPECT_EQ(&rt.GetChild(0)->gameObject(), kid);
  rt.SetSizeDelta({40, 40});
  // The child anchored with its min at the upper right follows its new parent's rectangle.
  EXPECT_EQ(kid->transform().localPosition().xy(), (Vec2{20, 20}));
}

}  // namespace
