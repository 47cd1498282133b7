// Pointer routing: which object gets the pointer among overlapping graphics, canvases and nested
// groups; clicks only when the press comes up where it went down; drags and their threshold.
#include <gtest/gtest.h>

#include <functional>

#include "UiTestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiRaycast.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vec2;

// Where the probes write. It points at the running fixture's log and owns nothing; it is null
// outside those tests, and then notes are dropped.
std::vector<std::string>* gUiLog = nullptr;

// Entries read object name, dot, event, as in "A.down", which is the form the expected lists use.
void Note(const engine::Component& c, const char* what) {
  if (gUiLog) gUiLog->push_back(c.gameObject().name() + "." + what);
}

// Takes presses and hovering but no drags, so the drag test can put the drag handler on another
// object.
struct PressProbe : engine::Component,
                    engine::IPointerDownHandler,
                    engine::IPointerUpHandler,
                    engine::IPointerClickHandler,
                    engine::IPointerEnterHandler,
                    engine::IPointerExitHandler {
  void OnPointerDown(PointerEventData&) override { Note(*this, "down"); }
  void OnPointerUp(PointerEventData&) override { Note(*this, "up"); }
  void OnPointerClick(PointerEventData&) override { Note(*this, "click"); }
  void OnPointerEnter(PointerEventData&) override { Note(*this, "enter"); }
  void OnPointerExit(PointerEventData&) override { Note(*this, "exit"); }
};

// Takes drags only: a press on a child passes it by, while a drag that starts there can still find
// it.
struct DragProbe : engine::Component, engine::IBeginDragHandler, engine::IDragHandler, engine::IEndDragHandler {
  void OnBeginDrag(PointerEventData&) override { Note(*this, "begin"); }
  void OnDrag(PointerEventData& e) override { Note(*this, "drag"); last = e.position; }
  void OnEndDrag(PointerEventData&) override { Note(*this, "end"); }
  Vec2 last;
};

// Screen 1920 × 1080 at scale 1: canvas units are pixels, the canvas centre is (960, 540).
class Routing : public ::testing::Test {
 protected:
  // Each graphic has a holder of its own, so a group put on one holder reaches only that graphic.
  // holderB is made second, which puts B over A where they overlap.
  void SetUp() override {
    gUiLog = &log;
    canvas = w.MakeCanvas(1);
    holderA = w.Make("holderA", &canvas->gameObject());
    holderB = w.Make("holderB", &canvas->gameObject());
    a = w.MakeGraphic(holderA, "A", {0, 0}, {400, 400});     // x 760..1160
    b = w.MakeGraphic(holderB, "B", {100, 0}, {400, 400});   // x 860..1260, drawn over A
    a->gameObject().AddComponent<PressProbe>();
    b->gameObject().AddComponent<PressProbe>();
    w.Step();
  }
  void TearDown() override { gUiLog = nullptr; }
  // Hands over the entries and empties the log, so the next check sees only what came after this
  // one.
  std::vector<std::string> Taken() {
    auto out = log;
    log.clear();
    return out;
  }

  // Declared before the world so that it is destroyed after it.
  std::vector<std::string> log;
  test::UiTestWorld w;
  engine::Canvas* canvas = nullptr;
  GameObject *holderA = nullptr, *holderB = nullptr;
  engine::Image *a = nullptr, *b = nullptr;
  // x 1000 lies in both ranges, 800 is left of B's 860, 1220 is right of A's 1160, and (100, 100)
  // is clear of both.
  const Vec2 overlap{1000, 540}, onlyA{800, 540}, onlyB{1220, 540}, nothing{100, 100};
};

// One change to the basic scene and who gets a tap on the overlap after it.
struct OverlapCase {
  const char* name;
  // Takes the base fixture because Overlap is declared further down; the rows cast back to it,
  // which holds because the only test that runs them uses Overlap.
  std::function<void(Routing&)> setup;
  const char* receiver;  // "" when nobody gets the tap
  // Kept apart from the receiver because the two can differ: a group that is not interactable
  // gives the tap to nobody, yet the pointer still counts as over the UI.
  bool overUi;
};

// Opens the fixture's protected members to the rows, whose lambdas stand outside the class.
class Overlap : public Routing, public ::testing::WithParamInterface<OverlapCase> {
 public:
  GameObject* HolderB() { return holderB; }
  engine::Image* A() { return a; }
  engine::Image* B() { return b; }
  test::UiTestWorld& W() { return w; }
  engine::Canvas* MainCanvas() { return canvas; }
};

// Reuses a group that is already there, so two settings on one object end up on the same group.
engine::CanvasGroup* Group(GameObject* g) {
  auto* c = g->GetComponent<engine::CanvasGroup>();
  return c ? c : g->AddComponent<engine::CanvasGroup>();
}

const OverlapCase kOverlaps[] = {
    {"later sibling is on top", [](Routing&) {}, "B", true},
    {"not a raycast target", [](Routing& r) { static_cast<Overlap&>(r).B()->raycastTarget = false; }, "A", true},
    {"group lets the pointer through",
     [](Routing& r) { Group(static_cast<Overlap&>(r).HolderB())->blocksRaycasts = false; }, "A", true},
    {"group not interactable stops the pointer",
     [](Routing& r) { Group(static_cast<Overlap&>(r).HolderB())->interactable = false; }, "", true},
    {"inactive object", [](Routing& r) { static_cast<Overlap&>(r).B()->gameObject().SetActive(false); }, "A", true},
    {"disabled graphic", [](Routing& r) { static_cast<Overlap&>(r).B()->SetEnabled(false); }, "A", true},
    {"a disabled nested canvas hides what it holds",
     [](Routing& r) { static_cast<Overlap&>(r).HolderB()->AddComponent<engine::Canvas>()->SetEnabled(false); }, "A", true},
    {"a group whose destruction is asked for no longer counts",
     [](Routing& r) {
       auto& o = static_cast<Overlap&>(r);
       auto* group = Group(o.HolderB());
       // On its own this would leave the tap with nobody, as in the row for a non-interactable
       // group. B getting it shows the group has stopped counting.
       group->interactable = false;
       o.W()->Destroy(group);
     },
     "B", true},
    {"inner group ignores a non-interactable outer one",
     [](Routing& r) {
       auto& o = static_cast<Overlap&>(r);
       Group(o.HolderB())->interactable = false;
       auto* inner = Group(&o.B()->gameObject());
       // Cuts the chain at B: the holder's setting is no longer looked at, so B is interactable
       // again.
       inner->ignoreParentGroups = true;
     },
     "B", true},
    {"non-blocking outer group makes a blocking inner one transparent",
     [](Routing& r) {
       auto& o = static_cast<Overlap&>(r);
       Group(o.HolderB())->blocksRaycasts = false;
       // Blocking has to hold all the way up, so the inner group can't restore what the outer one
       // gave away, and the tap falls through to A.
       Group(&o.B()->gameObject())->blocksRaycasts = true;
     },
     "A", true},
    {"both let the pointer through",
     [](Routing& r) {
       auto& o = static_cast<Overlap&>(r);
       o.A()->raycastTarget = false;
       Group(o.HolderB())->blocksRaycasts = false;
     },
     "", false},
    {"a canvas sorted higher is hit first",
     [](Routing& r) {
       auto& o = static_cast<Overlap&>(r);
       engine::Canvas* top = o.W().MakeCanvas(1, "Top");
       top->sortingOrder = 5;
       // The world position is not kept, so A's anchors centre it on the new canvas, where it
       // still covers the overlap point.
       o.A()->transform().SetParent(&top->transform(), false);
       // Lets the new canvas and the moved graphic settle before the tap.
       o.W().Step();
     },
     "A", true},
    {"a canvas under a non-blocking group",
     [](Routing& r) { Group(&static_cast<Overlap&>(r).MainCanvas()->gameObject())->blocksRaycasts = false; }, "", false},
    {"scaled to nothing", [](Routing& r) { static_cast<Overlap&>(r).B()->transform().SetLocalScale({0, 0, 1}); }, "A", true},
};

TEST_P(Overlap, TheTopMostTakingGraphicGetsTheTap) {
  const OverlapCase& c = GetParam();
  c.setup(*this);
  // Setting up may step the world, and anything logged then is not part of the tap.
  log.clear();
  w.Down(overlap);
  // Asked while the finger is still down, between the two halves of the tap.
  EXPECT_EQ(engine::IsPointerOverUI(*w, 0), c.overUi);
  w.Up(overlap);
  const std::string who = c.receiver;
  // The exit closes the list because a lifted finger no longer hovers over anything.
  if (who.empty()) EXPECT_EQ(Taken(), std::vector<std::string>{});
  else EXPECT_EQ(Taken(), (std::vector<std::string>{who + ".enter", who + ".down", who + ".up", who + ".click", who + ".exit"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, Overlap, ::testing::ValuesIn(kOverlaps), test::CaseName());

TEST_F(Routing, ClickOnlyWhenTheUpLandsOnTheDownTarget) {
  // Where a press that starts on A goes and where it ends; each move is an event of its own.
  struct Path {
    const char* name;
    std::vector<Vec2> moves;
    Vec2 up;
    std::vector<std::string> expected;
  };
  // The press stays with A wherever the finger goes, so A gets the up even over B, and B sees only
  // enter and exit. A click needs the up to land on A again; having left in between does not
  // cancel it.
  const std::vector<Path> paths = {
      {"up where it went down", {}, onlyA, {"A.enter", "A.down", "A.up", "A.click", "A.exit"}},
      {"up off everything", {nothing}, nothing, {"A.enter", "A.down", "A.exit", "A.up"}},
      {"up on another object", {onlyB}, onlyB, {"A.enter", "A.down", "A.exit", "B.enter", "A.up", "B.exit"}},
      {"off and back again", {nothing, onlyA}, onlyA, {"A.enter", "A.down", "A.exit", "A.enter", "A.up", "A.click", "A.exit"}},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    log.clear();
    w.Down(onlyA);
    for (Vec2 m : p.moves) w.Move(m);
    w.Up(p.up);
    EXPECT_EQ(Taken(), p.expected);
  }
}

TEST_F(Routing, APressOnAChildWithoutHandlersReachesTheNearestParentThatHasThem) {
  // Spans x 780 to 840, so B, which starts at 860, is not in the way.
  engine::Image* label = w.MakeGraphic(&a->gameObject(), "label", {-150, 0}, {60, 50});  // over A only
  w.Step();
  // At scale 1 the label's world position is its place on screen, here (810, 540), and can be
  // tapped as it is.
  w.Tap(label->rectTransform().position().xy());
  EXPECT_EQ(Taken(), (std::vector<std::string>{"A.enter", "A.down", "A.up", "A.click", "A.exit"}));
}

TEST_F(Routing, TwoFingersOnTwoObjectsClickBoth) {
  w.Push(engine::InputEvent::Type::TouchDown, 1, onlyA);
  w.Push(engine::InputEvent::Type::TouchDown, 2, onlyB);
  w.Step();
  // The fingers lift in the opposite order to the one they came down in, so each up has to be
  // matched to its press by finger and not by order.
  w.Push(engine::InputEvent::Type::TouchUp, 2, onlyB);
  w.Push(engine::InputEvent::Type::TouchUp, 1, onlyA);
  w.Step();
  const auto got = Taken();
  // Counting the clicks leaves the order of the two fingers' events open.
  EXPECT_EQ(std::count(got.begin(), got.end(), "A.click"), 1);
  EXPECT_EQ(std::count(got.begin(), got.end(), "B.click"), 1);
}

TEST_F(Routing, TheMouseHoversAndClicksWhenNoFingerIsDown) {
  w.Push(engine::InputEvent::Type::MouseMove, 0, onlyB);
  w.Step();
  EXPECT_EQ(Taken(), std::vector<std::string>{"B.enter"});
  EXPECT_TRUE(engine::IsPointerOverUI(*w, PointerEventData::kMouseLeft));
  w.Push(engine::InputEvent::Type::MouseDown, 0, onlyB);
  w.Step();
  w.Push(engine::InputEvent::Type::MouseUp, 0, onlyB);
  w.Step();
  // No enter, since the mouse was already over B, and no exit after the click, since unlike a
  // lifted finger the mouse is still there.
  EXPECT_EQ(Taken(), (std::vector<std::string>{"B.down", "B.up", "B.click"}));
  w.Push(engine::InputEvent::Type::MouseMove, 0, nothing);
  w.Step();
  EXPECT_EQ(Taken(), std::vector<std::string>{"B.exit"});
  EXPECT_FALSE(engine::IsPointerOverUI(*w, PointerEventData::kMouseLeft));
}

TEST_F(Routing, DragsBeginPastTheThresholdAndADragHandlerAboveStealsThePress) {
  // Sits on A's parent, so the press and the drag have different takers.
  auto* drag = holderA->AddComponent<DragProbe>();  // the parent takes drags, A takes presses
  engine::EnsureRectTransform(*holderA);
  log.clear();
  w.Down(onlyA);
  w.Move(onlyA + Vec2{5, 0});  // under the 10 pixel threshold: no drag yet
  EXPECT_EQ(Taken(), (std::vector<std::string>{"A.enter", "A.down"}));
  w.Move(onlyA + Vec2{30, 0});
  // Past the threshold the drag begins on the parent, A's press is ended with an up, and only then
  // does the first drag arrive.
  EXPECT_EQ(Taken(), (std::vector<std::string>{"holderA.begin", "A.up", "holderA.drag"}));
  EXPECT_EQ(drag->last, (onlyA + Vec2{30, 0}));
  w.Up(onlyA);
  // The release is 30 pixels back from the last move, so one more drag is delivered before the
  // end. It lands on A, where the press began, but that press is already gone.
  EXPECT_EQ(Taken(), (std::vector<std::string>{"holderA.drag", "holderA.end", "A.exit"}));  // no click after the steal
}

TEST_F(Routing, ADeactivatedPressTargetGetsNothingMore) {
  w.Down(onlyA);
  // Switched off between down and up: the release brings neither up, click nor exit.
  a->gameObject().SetActive(false);
  w.Up(onlyA);
  EXPECT_EQ(Taken(), (std::vector<std::string>{"A.enter", "A.down"}));
}

}  // namespace

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PointerPress.h"

namespace {

// Hears presses through the physics side, not through the UI's pointer handlers, and counts them.
struct ScenePress : engine::Component, engine::PointerPressReceiver {
  int presses = 0;
  void OnMouseDown() override { ++presses; }
};

// A press on a button is the button's: the scenery collider beneath it hears nothing, the world's
// new touches of the frame leave it out, and a press beside the button reaches the scenery —
// whichever was made first, the collider or the canvas.
struct UiOverScenery : ::testing::TestWithParam<bool> {};

TEST_P(UiOverScenery, APressOnUiDoesNotReachTheColliderBeneath) {
  test::UiTestWorld w;
  // A hundred pixels make one world unit, so the screen's centre (960, 540) is (9.6, 5.4). The
  // mapping is static and not part of this world, so it is set back at the end.
  engine::PointerPressDispatcher::SetScreenToWorld([](engine::World&, engine::Vec2 s) { return s / 100.f; });
  ScenePress* probe = nullptr;
  // One body for both orders of creation. It also sets the probe, which is read only after either
  // branch has run.
  auto makeScenery = [&] {
    auto* scenery = w.Make("scenery");
    auto* box = scenery->AddComponent<engine::BoxCollider2D>();
    box->size = {40, 40};  // covers the whole screen in world units of 100 px
    // Centred on the screen's middle, the box runs from −10.4 to 29.6 across and from −14.6 to
    // 25.4 up, around the screen's 19.2 × 10.8.
    box->offset = {9.6f, 5.4f};
    probe = scenery->AddComponent<ScenePress>();
  };
  const bool sceneryFirst = GetParam();
  if (sceneryFirst) makeScenery();
  engine::Canvas* canvas = w.MakeCanvas();
  auto* button = w.MakeGraphic(&canvas->gameObject(), "button", {0, 0}, {200, 200})->gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  if (!sceneryFirst) makeScenery();
  w.Step();
  // Has to come before the first press, or the taps counted at the end would be incomplete.
  w->events().Capture();

  // The middle of the button, which reaches from 860 to 1060 across; the collider lies under this
  // point too.
  w.Down({960, 540});
  EXPECT_EQ(probe->presses, 0) << "on the button";
  EXPECT_TRUE(w->pointer().worldTouches().empty());
  w.Up({960, 540});
  EXPECT_EQ(clicks, 1);
  // World point (1, 1): off the button and still inside the box.
  w.Down({100, 100});
  EXPECT_EQ(probe->presses, 1) << "beside it";
  ASSERT_EQ(w->pointer().worldTouches().size(), 1u);
  EXPECT_EQ(w->pointer().worldTouches()[0].position, (engine::Vec2{100, 100}));
  // The second finger has not been lifted, so this step sees the same touch held, not a new one.
  w.Step();
  EXPECT_TRUE(w->pointer().worldTouches().empty()) << "a held finger is new only once";
  const auto taps = w->events().captured("tap");
  // One tap for each press, in order. The second is recorded although its finger is still down.
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_NE(taps[0].find("\"button\""), std::string::npos) << taps[0];
  EXPECT_NE(taps[1].find("\"scenery\""), std::string::npos) << taps[1];
  engine::PointerPressDispatcher::SetScreenToWorld({});
}

// The parameter says whether the scenery is made before the canvas, and the test names spell that
// out.
INSTANTIATE_TEST_SUITE_P(CreationOrder, UiOverScenery, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "SceneryFirst" : "CanvasFirst"; });

}  // namespace
