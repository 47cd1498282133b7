// Layout groups: where rows, columns and grids put their children, with padding, spacing,
// alignment, controlled sizes and flexible space; a size fitter wrapping its group.
#include <gtest/gtest.h>

#include "UiTestWorld.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/UiFrame.h"

namespace {

using engine::RectTransform;
using engine::TextAnchor;
using engine::Vec2;
using engine::Axis;

// Builds a parent rectangle with children of known sizes, adds a layout group and compares the
// resulting positions and sizes with numbers worked out by hand. Most tests call SetLayoutNow, so
// a single group is laid out without a frame; the last one steps the world to check that frames do
// it too. Row fills parent and kids, and Xs and Ys turn the children's pivot-based positions into
// distances from the parent's edges.
class Layout : public ::testing::Test {
 protected:
  // A 1000 × 200 parent (pivot centre) with children of the given widths (height 50).
  RectTransform* Row(std::initializer_list<float> widths) {
    parent = w.MakeRect(nullptr, "row", {0.5f, 0.5f}, {}, {1000, 200});
    int i = 0;
    for (float width : widths) kids.push_back(w.MakeRect(&parent->gameObject(), "c" + std::to_string(i++), {0.5f, 0.5f}, {}, {width, 50}));
    return parent;
  }
  // Left edge and width of each child, measured from the parent's left edge.
  std::vector<Vec2> Xs() const {
    std::vector<Vec2> out;
    // localPosition runs from the parent's pivot, its centre, to the child's pivot, and rect().x
    // from there to the child's left edge; 500 is half the parent's width. A child 100 wide placed
    // at 10 has -440 - 50 + 500 = 10. This holds only for the 1000-wide parent Row makes.
    for (RectTransform* k : kids) out.push_back({k->localPosition().x + k->rect().x + 500, k->size().x});
    return out;
  }
  // Top edge (down from the parent's top) and height of each child.
  std::vector<Vec2> Ys() const {
    std::vector<Vec2> out;
    // Y points up, so the top edge is taken from half the parent's height, 100. With 20 of padding
    // a child 50 high is centred at 55: 100 - (55 + 25) = 20.
    for (RectTransform* k : kids) out.push_back({100 - (k->localPosition().y + k->rect().max().y), k->size().y});
    return out;
  }
  test::UiTestWorld w;
  RectTransform* parent = nullptr;
  std::vector<RectTransform*> kids;
};

TEST_F(Layout, ARowPlacesChildrenWithPaddingSpacingAndAlignment) {
  struct Case {
    const char* name;
    TextAnchor align;
    std::vector<Vec2> xs, ys;
  };
  // The children and the gap take 100 + 20 + 200 = 320 of the 990 left by the padding, so 670 is
  // free. Centred, the first starts at 10 + 335 = 345; right-aligned, at 680. Down, 160 - 50 = 110
  // is free, giving 20 + 55 = 75 and 20 + 110 = 130.
  const Case cases[] = {
      {"upper left", TextAnchor::UpperLeft, {{10, 100}, {130, 200}}, {{20, 50}, {20, 50}}},
      {"middle centre", TextAnchor::MiddleCenter, {{345, 100}, {465, 200}}, {{75, 50}, {75, 50}}},
      {"lower right", TextAnchor::LowerRight, {{680, 100}, {800, 200}}, {{130, 50}, {130, 50}}},
  };
  Row({100, 200});
  auto* group = parent->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  group->padding = {10, 0, 20, 20};  // left, right, top, bottom
  group->spacing = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    group->childAlignment = c.align;
    group->SetLayoutNow();
    EXPECT_EQ(Xs(), c.xs);
    EXPECT_EQ(Ys(), c.ys);
  }
}

TEST_F(Layout, ControlledSizesShareTheSpaceLeftByFlexibility) {
  Row({100, 100, 100});
  kids[0]->gameObject().AddComponent<engine::LayoutElement>()->preferredWidth = 200;
  auto* flex = kids[1]->gameObject().AddComponent<engine::LayoutElement>();
  flex->preferredWidth = 100;
  flex->flexibleWidth = 1;
  kids[2]->gameObject().AddComponent<engine::LayoutElement>()->preferredWidth = 300;
  auto* group = parent->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  group->childControlWidth = group->childControlHeight = true;
  group->childForceExpandHeight = true;
  group->SetLayoutNow();
  // 1000 − 600 preferred = 400 more, all for the only flexible child.
  EXPECT_EQ(Xs(), (std::vector<Vec2>{{0, 200}, {200, 500}, {700, 300}}));
  EXPECT_EQ(kids[0]->size().y, 200);  // force-expanded across
  kids[2]->gameObject().SetActive(false);  // inactive children take no part
  group->SetLayoutNow();
  // Without the third child, 1000 - 200 - 100 = 700 is left over, and it all goes to the flexible
  // one.
  EXPECT_EQ(kids[1]->size().x, 800);
}

TEST_F(Layout, AColumnRunsTopDownAndReversesOnRequest) {
  parent = w.MakeRect(nullptr, "column", {0.5f, 0.5f}, {}, {200, 1000});
  for (int i = 0; i < 3; ++i) kids.push_back(w.MakeRect(&parent->gameObject(), "c" + std::to_string(i), {0.5f, 0.5f}, {}, {50, 100}));
  auto* group = parent->gameObject().AddComponent<engine::VerticalLayoutGroup>();
  group->spacing = 10;
  group->SetLayoutNow();
  // The parent's top is at 500, so the centre of a child 100 high is at 450. Each further child
  // sits 100 + 10 lower, the third 220 below the first.
  EXPECT_EQ(kids[0]->localPosition().y, 450);
  EXPECT_EQ(kids[2]->localPosition().y, 450 - 220);
  group->reverseArrangement = true;
  group->SetLayoutNow();
  EXPECT_EQ(kids[2]->localPosition().y, 450);
}

TEST_F(Layout, AGridFillsRowsFromItsStartCorner) {
  parent = w.MakeRect(nullptr, "grid", {0.5f, 0.5f}, {}, {400, 400});
  for (int i = 0; i < 5; ++i) kids.push_back(w.MakeRect(&parent->gameObject(), "c" + std::to_string(i), {0.5f, 0.5f}, {}, {1, 1}));
  auto* grid = parent->gameObject().AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {100, 50};
  grid->spacing = {10, 10};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->SetLayoutNow();
  auto cell = [&](int i) { return Vec2{kids[i]->localPosition().x, kids[i]->localPosition().y}; };
  EXPECT_EQ(kids[4]->size(), (Vec2{100, 50}));
  // The grid's left edge is at -200 and its top at 200; half a cell in from each gives (-150,
  // 175). Columns are 110 apart and rows 60, hence 70 for the third column and 115 for the second
  // row.
  EXPECT_EQ(cell(0), (Vec2{-150, 175}));  // upper left cell's centre
  EXPECT_EQ(cell(2), (Vec2{70, 175}));
  EXPECT_EQ(cell(3), (Vec2{-150, 115}));  // the second row
  grid->startCorner = engine::GridLayoutGroup::Corner::UpperRight;
  grid->SetLayoutNow();
  // The first child takes the rightmost of the three columns, but the block of cells stays at the
  // left of the grid: 70, not 150.
  EXPECT_EQ(cell(0), (Vec2{70, 175}));
  // Five children in three columns need two rows: 2 × 50 + 10.
  EXPECT_EQ(grid->CalculateSizes(Axis::Vertical).preferred, 110);
}

TEST_F(Layout, ASizeFitterWrapsItsGroupAndLayoutsRunEveryFrame) {
  engine::Canvas* canvas = w.MakeCanvas(1);
  parent = w.MakeRect(&canvas->gameObject(), "row", {0.5f, 0.5f}, {}, {10, 10});
  for (float width : {100.f, 150.f}) kids.push_back(w.MakeRect(&parent->gameObject(), "c", {0.5f, 0.5f}, {}, {width, 40}));
  auto* group = parent->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  group->padding = {5, 5, 5, 5};
  group->spacing = 10;
  auto* fitter = parent->gameObject().AddComponent<engine::ContentSizeFitter>();
  fitter->horizontalFit = fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;
  w.Step();
  // 100 + 150 + 10 of spacing + 10 of padding across, 40 + 10 of padding down. Widening the second
  // child by 100 below must widen the parent by as much.
  EXPECT_EQ(parent->size(), (Vec2{270, 50}));
  kids[1]->SetSizeDelta({250, 40});
  w.Step();
  EXPECT_EQ(parent->size(), (Vec2{370, 50}));
}

}  // namespace
