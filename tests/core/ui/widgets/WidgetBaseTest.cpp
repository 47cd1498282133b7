// WidgetBase: moves in the widget's own position, pushes that add up, and a widget without the
// tweens it is asked to use.
#include <gtest/gtest.h>

#include "core/tween/PositionTween.h"
#include "core/ui/widgets/WidgetBase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

// Uses an empty subclass to check how a widget's relative moves combine and what its calls do when
// the object carries no tweens.
struct Tile : quibbo::WidgetBase {};

TEST(WidgetBase, PushesDuringAMoveAddUp) {
  test::ScreenTestWorld s;
  engine::GameObject* g = s.w.Make("Tile");
  engine::EnsureRectTransform(*g).SetAnchoredPosition({10, 20});
  // The group and the tween go on before the widget, which is already initialized when its
  // AddComponent returns.
  g->AddComponent<engine::CanvasGroup>();
  g->AddComponent<quibbo::PositionTween>();
  auto* tile = g->AddComponent<Tile>();
  EXPECT_TRUE(tile->initialized);

  tile->MoveRelative({0, 100, 0}, 0.4f);
  EXPECT_EQ(tile->positionTween->from, (engine::Vec3{10, 20, 0})) << "from the anchored position";
  s.w.Step();  // part of the way
  tile->MoveRelative({0, 100, 0}, 0.4f);
  // The target is 100 + 100 = 200 from the pushes alone; neither the start at (10, 20) nor the
  // point reached after one frame enters it.
  EXPECT_EQ(tile->positionTween->to, (engine::Vec3{0, 200, 0})) << "the sum of both pushes";
  s.w.Step(5);
  EXPECT_EQ(tile->rectTransform->anchoredPosition(), (engine::Vec2{0, 200}));

  tile->SetVisibility(0.5f);
  EXPECT_TRUE(tile->isShown());
  tile->SetVisibility(0);
  EXPECT_FALSE(tile->isShown());
}

TEST(WidgetBase, MissingTweensDoNothing) {
  test::ScreenTestWorld s;
  auto* tile = s.w.Make("Bare")->AddComponent<Tile>();
  tile->Show(0.3f);
  tile->MoveTo({1, 2, 0}, 0.3f);
  tile->ScaleTo({2, 2, 2}, 0.3f);
  tile->SetInteractable(false);
  EXPECT_FALSE(tile->isShown());
  // The scale stays 1 and does not jump to 2: without a tween the end value is not applied
  // directly.
  EXPECT_EQ(tile->transform().localScale(), (engine::Vec3{1, 1, 1}));
}

}  // namespace
