// Layout passes run only when something they read changed: after every kind of change, and the
// frames that follow it, the laid-out UI must be what a fresh pass gives.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <utility>

#include "UiTestWorld.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFrame.h"

namespace {

using engine::GameObject;
using engine::LayoutElement;
using engine::RectTransform;
using engine::Vec2;

// Runs the change it is given from its Update, as a game's behaviour or a tween would.
struct LayoutChanger : engine::Behaviour {
  std::function<void()> change;
  void Update() override {
    // The function is taken out before it is called, so it runs in one Update only and the slot is
    // free for the next change.
    if (change) std::exchange(change, nullptr)();
  }
};

// Marks its canvas every frame, so every frame has a layout pass: the reference to compare with.
struct PassEveryFrame : engine::Behaviour {
  void Update() override { transform().MarkLayoutDirty(); }
};

// A row whose pass writes a child's layout element from its own width: a change made from
// inside a layout pass, to a value the pass has read already.
struct QuarterRow : engine::HorizontalLayoutGroup {
  // Set only after the group has been added, so Get() can return null and SetLayout checks for it.
  engine::Ref<LayoutElement> first;
  void SetLayout() override {
    // A row 800 wide asks for a first cell 200 high. The write comes before the base class places
    // the children, yet the row's own height was settled from the earlier value, so it takes a
    // further pass to have its full effect.
    if (LayoutElement* e = first.Get()) e->preferredHeight = rectTransform().size().x / 4;
    HorizontalLayoutGroup::SetLayout();
  }
};

// Every rectangle of a canvas, with the anchored values layouts write.
using LayoutPose = std::vector<std::array<float, 12>>;

// Walks parents before children, in sibling order. A plain transform adds no entry, but its
// children are still visited. Two poses can be compared entry by entry only if their trees have
// the same shape, and a change of sibling order shows up as a change of pose.
void CaptureLayoutPose(const engine::Transform& t, LayoutPose& out) {
  if (const auto* r = t.As<RectTransform>()) {
    const engine::Rect rc = r->rect();
    out.push_back({rc.x, rc.y, rc.width, rc.height, r->anchorMin().x, r->anchorMin().y, r->anchorMax().x,
                   r->anchorMax().y, r->anchoredPosition().x, r->anchoredPosition().y, r->localPosition().x,
                   r->localPosition().y});
  }
  for (const engine::Transform* c : t.children()) CaptureLayoutPose(*c, out);
}

// Only the size is filled in, which is enough for an image to report a preferred size. Each call
// returns a new sprite, so the case that resizes one in place affects a single image.
std::shared_ptr<engine::Sprite> MadeUpLayoutSprite(int w, int h) {
  auto s = std::make_shared<engine::Sprite>();
  s->rect.width = w;
  s->rect.height = h;
  return s;
}

// A column wrapped by a fitter, holding a row of images, a grid and a label, beside a free
// rectangle no layout places.
struct LayoutUi {
  explicit LayoutUi(bool passEveryFrame) {
    canvas = w.MakeCanvas(1);
    changer = canvas->gameObject().AddComponent<LayoutChanger>();
    // Added as a component of the canvas object, not as a child, so it puts no extra rectangle
    // into the captured pose and both kinds of run stay comparable.
    if (passEveryFrame) canvas->gameObject().AddComponent<PassEveryFrame>();
    panel = w.MakeRect(&canvas->gameObject(), "panel", {0.5f, 0.5f}, {}, {800, 100});
    column = panel->gameObject().AddComponent<engine::VerticalLayoutGroup>();
    column->childControlWidth = column->childControlHeight = true;
    column->spacing = 10;
    fitter = panel->gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter->verticalFit = engine::ContentSizeFitter::FitMode::PreferredSize;

    row = w.MakeRect(&panel->gameObject(), "row", {0.5f, 0.5f}, {}, {100, 100});
    quarter = row->gameObject().AddComponent<QuarterRow>();
    quarter->childControlWidth = quarter->childControlHeight = true;
    for (int i = 0; i < 3; ++i) {
      engine::Image* image = w.MakeGraphic(&row->gameObject(), "cell" + std::to_string(i), {}, {50, 50});
      // Widths of 100, 150 and 200, all different, so that swapping or reversing cells shows in
      // the pose.
      image->sprite = MadeUpLayoutSprite(100 + 50 * i, 80);
      cells.push_back(image);
    }
    // Overrides the size of the second image, 150 × 80, with 120 × 90. Many of the changes go
    // through this element.
    element = cells[1]->gameObject().AddComponent<LayoutElement>();
    element->preferredWidth = 120;
    element->preferredHeight = 90;
    quarter->first = cells[0]->gameObject().AddComponent<LayoutElement>();

    grid = w.MakeRect(&panel->gameObject(), "grid", {0.5f, 0.5f}, {}, {100, 100});
    gridGroup = grid->gameObject().AddComponent<engine::GridLayoutGroup>();
    gridGroup->cellSize = {60, 40};
    gridGroup->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    gridGroup->constraintCount = 3;
    // Four tiles in three columns leave one in the second row. Going to two columns later moves
    // the third tile down, although the number of rows stays at two.
    for (int i = 0; i < 4; ++i) w.MakeRect(&grid->gameObject(), "tile" + std::to_string(i), {0.5f, 0.5f}, {}, {10, 10});

    label = w.MakeRect(&panel->gameObject(), "label", {0.5f, 0.5f}, {}, {100, 100})->gameObject().AddComponent<engine::Text>();
    label->text = "Hello";
    label->fontSize = 40;
    label->horizontalOverflow = engine::Text::HorizontalWrapMode::Overflow;
    free = w.MakeRect(&canvas->gameObject(), "free", {0, 1}, {100, -100}, {150, 60});
    // The second frame lets the layout take in the height that QuarterRow writes during a pass, so
    // the first change starts from a settled UI.
    w.Step(2);
  }
  LayoutPose Now() const {
    LayoutPose p;
    CaptureLayoutPose(canvas->transform(), p);
    return p;
  }
  // Dereferences the lookup, so it relies on MakeCanvas giving the canvas a scaler.
  engine::CanvasScaler& scaler() const { return *canvas->gameObject().GetComponent<engine::CanvasScaler>(); }

  test::UiTestWorld w;
  engine::Canvas* canvas = nullptr;
  LayoutChanger* changer = nullptr;
  RectTransform *panel = nullptr, *row = nullptr, *grid = nullptr, *free = nullptr;
  engine::VerticalLayoutGroup* column = nullptr;
  engine::ContentSizeFitter* fitter = nullptr;
  QuarterRow* quarter = nullptr;
  engine::GridLayoutGroup* gridGroup = nullptr;
  std::vector<engine::Image*> cells;
  LayoutElement* element = nullptr;
  engine::Text* label = nullptr;
  // Null until the "child added" case fills it. The cases that move, re-order, deactivate,
  // activate and destroy it must come after that one, and none may use it once it is destroyed.
  GameObject* spare = nullptr;
};

struct LayoutChange {
  const char* name;
  void (*change)(LayoutUi&);
  // Defaulted, so a row of the table needs to name it only when the change is to run inside
  // Update.
  bool duringFrame = false;  // made by a behaviour's Update, not between frames
};
using engine::ContentSizeFitter;
using engine::GridLayoutGroup;
// In order: each starts from where the ones before left the UI.
const LayoutChange kLayoutChanges[] = {
    {"element preferred width", [](LayoutUi& u) { u.element->preferredWidth = 200; }},
    {"element min and flexible width", [](LayoutUi& u) { u.element->minWidth = 300; u.element->flexibleWidth = 1; }},
    {"element ignores layout", [](LayoutUi& u) { u.element->ignoreLayout = true; }},
    {"element heeds layout again", [](LayoutUi& u) { u.element->ignoreLayout = false; }},
    {"element disabled", [](LayoutUi& u) { u.element->SetEnabled(false); }},
    {"element enabled", [](LayoutUi& u) { u.element->SetEnabled(true); }},
    {"element added", [](LayoutUi& u) { u.cells[2]->gameObject().AddComponent<LayoutElement>()->preferredHeight = 150; }},
    {"element destroyed", [](LayoutUi& u) { u.w->Destroy(u.cells[2]->gameObject().GetComponent<LayoutElement>()); }},
    {"fitter mode", [](LayoutUi& u) { u.fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize; }},
    {"fitter disabled, its rectangle resized", [](LayoutUi& u) { u.fitter->SetEnabled(false); u.panel->SetSizeDelta({900, 700}); }},
    {"fitter enabled", [](LayoutUi& u) { u.fitter->SetEnabled(true); }},
    {"group spacing", [](LayoutUi& u) { u.column->spacing = 25; }},
    {"group padding", [](LayoutUi& u) { u.quarter->padding.left = 30; }},
    {"group alignment", [](LayoutUi& u) { u.column->childAlignment = engine::TextAnchor::LowerRight; }},
    {"group control off: a child keeps its own height",
     [](LayoutUi& u) { u.quarter->childControlHeight = false; u.cells[1]->rectTransform().SetSizeDelta({50, 33}); }},
    {"group force expand, with room to spare", [](LayoutUi& u) {
       // The horizontal fit has to go first: while it is on, the fitter sets the panel's width
       // from its content and there would be no spare room to expand into. The height of 10 does
       // not matter, as the vertical fit is still on.
       u.fitter->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
       u.panel->SetSizeDelta({1500, 10});
       u.quarter->childForceExpandWidth = true;
     }},
    {"group reversed", [](LayoutUi& u) { u.quarter->reverseArrangement = true; }},
    {"group disabled", [](LayoutUi& u) { u.quarter->SetEnabled(false); }},
    {"group enabled", [](LayoutUi& u) { u.quarter->SetEnabled(true); }},
    {"grid cell size", [](LayoutUi& u) { u.gridGroup->cellSize = {90, 30}; }},
    {"grid constraint", [](LayoutUi& u) { u.gridGroup->constraintCount = 2; }},
    {"grid corner", [](LayoutUi& u) { u.gridGroup->startCorner = GridLayoutGroup::Corner::LowerRight; }},
    {"image sprite", [](LayoutUi& u) { u.cells[0]->sprite = MadeUpLayoutSprite(400, 300); }},
    {"image sprite resized in place", [](LayoutUi& u) { u.cells[0]->sprite->rect.width = 260; }},
    {"image sprite's pixels per unit", [](LayoutUi& u) { u.cells[0]->sprite->pixelsPerUnit = 50; }},
    {"scaler pixels per unit, which images' sizes follow", [](LayoutUi& u) { u.scaler().referencePixelsPerUnit = 200; }},
    {"image sprite removed", [](LayoutUi& u) { u.cells[2]->sprite = nullptr; }},
    {"image disabled", [](LayoutUi& u) { u.cells[0]->SetEnabled(false); }},
    {"text content", [](LayoutUi& u) { u.label->text = "Hello, a much longer line"; }},
    {"text font size", [](LayoutUi& u) { u.label->fontSize = 64; }},
    {"text bold", [](LayoutUi& u) { u.label->fontStyle = engine::Text::FontStyle::Bold; }},
    {"text font, over the bold default", [](LayoutUi& u) { u.label->font = u.w->assets().Load<engine::Font>("fonts/Andika-Regular.ttf"); }},
    {"text line spacing", [](LayoutUi& u) { u.label->lineSpacing = 1.6f; }},
    {"text wraps", [](LayoutUi& u) {
       // Wrapping shows only if the line is too long for its rectangle, so the mode and a longer
       // text change together.
       u.label->horizontalOverflow = engine::Text::HorizontalWrapMode::Wrap;
       u.label->text = "Hello, a much longer line that no rectangle of this column holds";
     }},
    {"child added", [](LayoutUi& u) { u.spare = &u.w.MakeRect(&u.grid->gameObject(), "tile4", {0.5f, 0.5f}, {}, {10, 10})->gameObject(); }},
    {"child moved to another parent", [](LayoutUi& u) { u.spare->transform().SetParent(u.row, false); }},
    {"child re-ordered", [](LayoutUi& u) { u.spare->transform().SetAsFirstSibling(); }},
    {"child deactivated", [](LayoutUi& u) { u.spare->SetActive(false); }},
    {"child activated", [](LayoutUi& u) { u.spare->SetActive(true); }},
    {"child destroyed", [](LayoutUi& u) { u.w->Destroy(u.spare); }},
    {"rectangle size", [](LayoutUi& u) { u.free->SetSizeDelta({300, 90}); u.panel->SetSizeDelta({500, 10}); }},
    {"rectangle anchors", [](LayoutUi& u) { u.row->SetAnchorMin({0, 0}); u.panel->SetAnchorMax({1, 1}); }},
    {"rectangle pivot", [](LayoutUi& u) { u.panel->SetPivot({0, 1}); }},
    {"rectangle offsets", [](LayoutUi& u) { u.panel->SetOffsetMin({20, 20}); }},
    {"rectangle moved as a plain transform", [](LayoutUi& u) { u.free->SetLocalPosition({5, 5, 0}); }},
    {"size set during the frame, as a tween does", [](LayoutUi& u) { u.panel->SetSize({640, 200}); }, true},
    {"element written during the frame, as an animation does", [](LayoutUi& u) { u.element->preferredWidth = 333; }, true},
    {"row resized, whose pass rewrites its first element", [](LayoutUi& u) { u.panel->SetSizeDelta({1200, 10}); }},
    {"screen resized", [](LayoutUi& u) { u.w->input().SetScreenSize({1024, 768}); }},
    {"scaler match", [](LayoutUi& u) { u.scaler().matchWidthOrHeight = 0; }},
    {"scaler reference", [](LayoutUi& u) { u.scaler().referenceResolution = {800, 600}; }},
};
// More than one frame, because a value written inside a pass is picked up by a later one; a pass
// skipped too early would show in the second or third frame. The failure message also uses this
// number to find the case.
constexpr int kFramesPerLayoutChange = 3;

// The UI after each frame of each case.
std::vector<LayoutPose> PlayLayoutChanges(bool passEveryFrame) {
  LayoutUi u(passEveryFrame);
  std::vector<LayoutPose> out;
  for (const LayoutChange& c : kLayoutChanges) {
    // Taken before the change itself, since setters such as SetSizeDelta move a rectangle at once,
    // without a pass.
    const LayoutPose before = u.Now();
    // The change is only stored here and runs in the Update of the first Step below. Capturing by
    // reference works because both u and the table row outlive that step.
    if (c.duringFrame) u.changer->change = [&u, &c] { c.change(u); };
    else c.change(u);
    for (int frame = 0; frame < kFramesPerLayoutChange; ++frame) {
      u.w.Step();
      out.push_back(u.Now());
    }
    // Guards the table: a change that moves nothing would match in both runs and prove nothing. It
    // is checked in the reference run only, where a pass is certain, so a failure here points at
    // the case and not at a skipped pass.
    if (passEveryFrame) {
      EXPECT_NE(before, out.back()) << c.name << ": the change should move something";
    }
  }
  return out;
}

TEST(LayoutUpdates, EveryChangeALayoutReadsIsLaidOutAsAPassEveryFrameLaysItOut) {
  // Two separate worlds play the same table. The first has a pass each frame, the second only
  // those its own changes call for. Both do the same arithmetic, so the poses are compared
  // exactly, without a tolerance.
  const std::vector<LayoutPose> reference = PlayLayoutChanges(true);
  const std::vector<LayoutPose> watched = PlayLayoutChanges(false);
  // Stops the test on a mismatch, because the loop indexes both lists by the length of one.
  ASSERT_EQ(watched.size(), reference.size());
  // Poses are stored frame after frame, case after case: entry 7 is 7 / 3 = case 2, frame 7 % 3 =
  // 1.
  for (std::size_t i = 0; i < watched.size(); ++i)
    EXPECT_EQ(watched[i], reference[i]) << kLayoutChanges[i / kFramesPerLayoutChange].name << ", frame " << i % kFramesPerLayoutChange;
}

TEST(LayoutUpdates, ASteadyCanvasIsNotLaidOutAgain) {
  LayoutUi u(false);
  // A write no layout hears of (the marks cleared by hand) to a size only a pass would put back.
  RectTransform& cell = u.cells[2]->rectTransform();
  // The size the row gave this cell. The row controls both width and height of its children, so a
  // pass that runs puts exactly this back.
  const Vec2 laid = cell.sizeDelta();
  cell.SetSizeDelta({7, 7});
  // Has to come after the write, which marks the canvas, and before the step, which would act on
  // the mark.
  u.canvas->transform().ClearLayoutDirty();
  u.w.Step();
  EXPECT_EQ(cell.sizeDelta(), (Vec2{7, 7})) << "nothing marked or changed: no pass";
  // The same kind of write with its mark left in place. It shows that the 7 × 7 above survived
  // because no pass ran, and not because passes leave this cell alone.
  cell.SetSizeDelta({8, 8});
  u.w.Step();
  EXPECT_EQ(cell.sizeDelta(), laid) << "a marked change: a pass";
  // Asks for a pass directly, without a frame. Laying out a settled UI again must change nothing.
  engine::RebuildLayout(u.canvas->rectTransform());
  EXPECT_EQ(cell.sizeDelta(), laid);
}

}  // namespace
