// Toasts: the limit and the stacking, the pool, hiding once, toasts of different display times,
// and the cases with nothing to show.
#include <gtest/gtest.h>

#include "core/tween/AlphaTween.h"
#include "core/tween/PositionTween.h"
#include "core/ui/widgets/GamesToastsController.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

using quibbo::GameToast;
using quibbo::GamesToastsController;
using Style = GamesToastsController::ToastStyle;

// Puts up a canvas whose controller has room for two visible toasts and templates for two styles,
// then follows its queues as time is stepped. A shown toast enters activeToasts and movableToast;
// the start of its hide takes it out of the first, and the end of the hide takes it out of the
// second and makes its copy available. The queues are compared by pointer, so a reused copy can be
// told from a new one. SetUp builds the scene before it reads the static instance, which is null
// while no controller exists.
constexpr const char* kToasts = R"({ "objects": [
  { "name": "Toasts",
    "components": [ { "type": "Canvas" },
      { "type": "GamesToastsController", "maxToastsVisible": 2, "templates": [
          { "toast": "prefabs/Toast.json", "style": "INFO_TOAST" },
          { "toast": "prefabs/TopToast.json", "style": "TOP_TOAST" } ] } ] } ] })";

struct Toasts : ::testing::Test {
  static constexpr float kFrame = 0.125f;  // exact in binary
  test::ScreenTestWorld s{test::ScreenTestContent()};
  GamesToastsController* controller = nullptr;

  void SetUp() override {
    s.Build(kToasts);
    controller = GamesToastsController::instance.Get();
    ASSERT_NE(controller, nullptr);
    s.w.Step(1, kFrame);
  }
  // Shows a toast of `style` and gives back the copy that shows it.
  GameToast* Show(Style style, const std::string& message) {
    GamesToastsController::ShowToast(style, message);
    // New toasts join at the back, so the last entry is the copy just used. If a call shows
    // nothing while older toasts are queued, this gives back the previous toast, not null.
    return controller->movableToast.empty() ? nullptr : controller->movableToast.back().Get();
  }
  static std::vector<GameToast*> Of(const std::deque<engine::Ref<GameToast>>& queue) {
    std::vector<GameToast*> out;
    for (const auto& t : queue) out.push_back(t.Get());
    return out;
  }
  // Both conditions are needed: the fade must run backward and the removal must still be pending,
  // so a toast whose hide is over no longer counts.
  static bool Hiding(const GameToast* t) {
    return t->alphaTween->playbackDirection == quibbo::PlaybackDirection::BACKWARD && t->IsRoutineActive("removeFromQueue");
  }
  // Adding 0.5 rounds to the nearest whole frame: 0.375 s becomes 3 steps.
  void Seconds(float seconds) { s.w.Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
};

TEST_F(Toasts, ThreeWithALimitOfTwo) {
  GameToast* one = Show(Style::INFO_TOAST, "one");
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->tostText->text, "one");
  EXPECT_FALSE(one->available);
  EXPECT_EQ(one->positionTween->to, (engine::Vec3{0, 0, 0})) << "slides to its rest point";
  Seconds(0.5f);
  GameToast* two = Show(Style::INFO_TOAST, "two");
  EXPECT_EQ(one->positionTween->to, (engine::Vec3{0, 120, 0})) << "pushed up by one step";
  Seconds(0.5f);
  // The first toast has been up for 1 s of its 2 s here, so only the limit can be what hides it.
  GameToast* three = Show(Style::INFO_TOAST, "three");

  EXPECT_TRUE(Hiding(one)) << "the third one's arrival hides the first at once";
  EXPECT_FALSE(one->IsRoutineActive("displayCoroutine"));
  EXPECT_EQ(Of(controller->activeToasts), (std::vector<GameToast*>{two, three}));
  // The first toast is still fading on screen, so it stays movable after it has left the active
  // queue.
  EXPECT_EQ(Of(controller->movableToast), (std::vector<GameToast*>{one, two, three}));
  EXPECT_EQ(two->positionTween->to, (engine::Vec3{0, 120, 0})) << "the second moves by one step";
  EXPECT_EQ(controller->toasts[Style::INFO_TOAST].size(), 3u);

  // Three frames are the first whole number past 0.3 s; two would reach only 0.25 s.
  Seconds(0.375f);  // the first one's 0.3 s hide is over
  EXPECT_TRUE(one->available);
  EXPECT_EQ(Of(controller->movableToast), (std::vector<GameToast*>{two, three}));
  EXPECT_EQ(Show(Style::INFO_TOAST, "four"), one) << "a free copy is used again";
  EXPECT_EQ(controller->toasts[Style::INFO_TOAST].size(), 3u);
  EXPECT_TRUE(Hiding(two));
}

TEST_F(Toasts, ToastsHideOnce) {
  GameToast* one = Show(Style::INFO_TOAST, "one");
  Show(Style::INFO_TOAST, "two");
  Show(Style::INFO_TOAST, "three");  // pushes the first out early
  ASSERT_TRUE(Hiding(one));
  one->Hide(5);  // while "removeFromQueue" runs: nothing
  EXPECT_FLOAT_EQ(one->alphaTween->playbackTime, 0.3f);
  Seconds(0.5f);
  ASSERT_TRUE(one->available);
  // This brings the total to 2.5 s since the first toast was shown.
  Seconds(2);  // past its display time: it is not hidden a second time
  EXPECT_FALSE(one->IsRoutineActive("removeFromQueue"));
  EXPECT_TRUE(one->available);
}

TEST_F(Toasts, AToastShowsForItsDisplayTimeThenFreesItsCopy) {
  GameToast* one = Show(Style::INFO_TOAST, "one");
  // Fifteen frames, one short of the 2 s display time, so the hide has to begin in the very next
  // frame.
  Seconds(1.875f);
  EXPECT_FALSE(Hiding(one));
  Seconds(0.125f);  // 2 s
  EXPECT_TRUE(Hiding(one));
  Seconds(0.375f);
  EXPECT_TRUE(one->available);
  EXPECT_TRUE(controller->activeToasts.empty());
  EXPECT_TRUE(controller->movableToast.empty());
}

TEST_F(Toasts, AShortToastLeavesTheQueuesWithoutTakingALongOneWithIt) {
  GameToast* info = Show(Style::INFO_TOAST, "stays two seconds");
  // The top toast comes second but leaves first, so removal has to find the toast itself; dropping
  // the front entry would take the info toast instead.
  GameToast* top = Show(Style::TOP_TOAST, "stays half a second");
  Seconds(1);  // the top toast has hidden and left; the info toast still shows
  EXPECT_TRUE(top->available);
  EXPECT_FALSE(info->available);
  EXPECT_EQ(Of(controller->activeToasts), std::vector<GameToast*>{info});
  EXPECT_EQ(Of(controller->movableToast), std::vector<GameToast*>{info});
  // Two more: the limit pushes out the info toast, the one actually on screen longest.
  GameToast* a = Show(Style::INFO_TOAST, "a");
  // The info toast and "a" fill the two places, and this third one forces the older of them out.
  Show(Style::INFO_TOAST, "b");
  EXPECT_TRUE(Hiding(info));
  EXPECT_FALSE(Hiding(a));
}

TEST_F(Toasts, IconStyles) {
  // Taking a copy straight from the pool lets SetData be checked without touching the queues.
  GameToast* t = controller->GetToast(Style::INFO_TOAST);
  engine::GameObject& icon = t->toastIcon->icon->gameObject();
  t->SetData(controller, "none", quibbo::ToastIconStyle::NONE);
  EXPECT_FALSE(icon.activeSelf());
  t->SetData(controller, "failed", quibbo::ToastIconStyle::FAIL);
  EXPECT_TRUE(icon.activeSelf());
  EXPECT_EQ(t->tostText->text, "failed");
  EXPECT_EQ(t->owner.Get(), controller);
}

TEST(ToastsMissing, NothingToShowDoesNothing) {
  test::ScreenTestWorld s{test::ScreenTestContent()};
  ASSERT_EQ(GamesToastsController::instance.Get(), nullptr);
  GamesToastsController::ShowTopToast("no controller");  // nothing, no crash

  // This controller exists but has no templates, which is a different gap from having no
  // controller at all.
  s.Build(R"({ "objects": [ { "name": "Toasts", "components": [ { "type": "GamesToastsController" } ] } ] })");
  GamesToastsController* c = GamesToastsController::instance.Get();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetToast(Style::ACTION_WARNING), nullptr) << "a style without a template";
  GamesToastsController::ShowToast(Style::ACTION_WARNING, "nothing");
  EXPECT_TRUE(c->activeToasts.empty());
}

}  // namespace
