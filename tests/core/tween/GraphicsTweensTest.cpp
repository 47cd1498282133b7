// The kinds that drive graphics and other components: graphics groups of fades and colour
// tweens, sizes, fill bars, the light and audio volume.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/tween/AlphaTween.h"
#include "core/tween/ColorTween.h"
#include "core/tween/FillTween.h"
#include "core/tween/LightTween.h"
#include "core/tween/SizeTween.h"
#include "core/tween/VolumeTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace {

using engine::Color;
using quibbo::PlaybackDirection;

// Puts graphics, audio and light components on objects, drives them with tweens and reads back
// which component field took the value. Each test gets a fresh world with one `root`, and `Sprite`
// adds a sprite of a given colour to any object. Targets are added before the tween, or `DoParse`
// is called again, because a tween writes to the group it gathered earlier. After that a test
// either calls `SetAlpha` directly or sets `playbackTime`, plays and steps the world; with a pass
// of one second, `w.Step(5)` reaches the middle.
struct GraphicsTweens : ::testing::Test {
  test::TestWorld w;
  engine::GameObject* root = w.Make("root");

  engine::SpriteRenderer* Sprite(engine::GameObject* g, Color c) {
    auto* s = g->AddComponent<engine::SpriteRenderer>();
    s->color = c;
    return s;
  }
};

// The root carries a canvas group and a sprite, and each object gives the fade one member only. A
// write of 0.5 therefore changes the canvas group and leaves the root sprite's alpha at 1, while
// the three sprites below keep their red, green and blue and change alpha alone.
TEST_F(GraphicsTweens, FadeWithPropagateWritesOneMemberPerObject) {
  auto* group = root->AddComponent<engine::CanvasGroup>();
  // Zero keeps the root from supplying the starting value: reading in group order gives 0 for the
  // root, then 0.3 for `a`, and the search ends there.
  group->alpha = 0;
  auto* rootSprite = Sprite(root, {1, 1, 1, 1});
  auto* a = Sprite(w.Make("a", root), {1, 0, 0, 0.3f});
  engine::GameObject* b = w.Make("b", root);
  auto* bSprite = Sprite(b, {0, 1, 0, 0.6f});
  auto* grandchild = Sprite(w.Make("c", b), {0, 0, 1, 0.9f});
  auto* fade = root->AddComponent<quibbo::AlphaTween>();
  // Adding the component has already gathered a group without children, so switching `propagate`
  // on takes effect only through the `DoParse` that follows.
  fade->propagate = true;
  fade->DoParse();
  ASSERT_EQ(fade->alphaGroup.size(), 4u) << "root, a, b and b's child, depth first";
  EXPECT_FLOAT_EQ(fade->_value, 0.3f) << "the first group above 0";
  fade->SetAlpha(0.5f);
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_EQ(rootSprite->color, Color(1, 1, 1, 1)) << "the fader took it for the root";
  EXPECT_EQ(a->color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(bSprite->color, Color(0, 1, 0, 0.5f));
  EXPECT_EQ(grandchild->color, Color(0, 0, 1, 0.5f));
  auto* late = Sprite(w.Make("late", root), {1, 1, 1, 1});
  fade->SetAlpha(0.2f);
  EXPECT_FLOAT_EQ(late->color.a, 1) << "not driven before the next DoParse";
  fade->DoParse();
  fade->SetAlpha(0.2f);
  EXPECT_FLOAT_EQ(late->color.a, 0.2f);
}

TEST_F(GraphicsTweens, FadeMemberOrderWithinAGroup) {
  struct Row {
    const char* members;  // s sprite, g UI graphic, l line, t trail
    const char* written;
    float readBack;  // GetAlpha before the write
  };
  const Row rows[] = {
      {"sg", "g", 0.1f},  // reading prefers the sprite, writing the UI graphic
      {"s", "s", 0.1f},
      {"lt", "l", 0.3f},
      {"t", "t", 0.4f},
      {"", "", 0},
  };
  for (const Row& row : rows) {
    const std::string m = row.members;
    engine::GameObject* g = w.Make(m);
    engine::SpriteRenderer* s = m.find('s') != std::string::npos ? Sprite(g, {1, 0, 0, 0.1f}) : nullptr;
    engine::Graphic* ui = nullptr;
    if (m.find('g') != std::string::npos) {
      ui = g->AddComponent<engine::Graphic>();
      ui->SetColor({0, 1, 0, 0.2f});
    }
    engine::LineRenderer* l = nullptr;
    if (m.find('l') != std::string::npos) {
      l = g->AddComponent<engine::LineRenderer>();
      l->startColor = {0, 0, 1, 0.3f};
      l->endColor = {1, 1, 0, 0.9f};
    }
    engine::TrailRenderer* t = nullptr;
    if (m.find('t') != std::string::npos) {
      t = g->AddComponent<engine::TrailRenderer>();
      t->startColor = {0, 1, 1, 0.4f};
    }
    // The fade goes on last because adding it gathers the members. An object with none of them
    // still yields one group, which reads 0 and lets a write pass without effect.
    auto* fade = g->AddComponent<quibbo::AlphaTween>();
    ASSERT_EQ(fade->alphaGroup.size(), 1u);
    EXPECT_FLOAT_EQ(fade->alphaGroup[0].GetAlpha(), row.readBack) << m;
    fade->SetAlpha(0.7f);
    const std::string written = row.written;
    if (s) {
      EXPECT_FLOAT_EQ(s->color.a, written == "s" ? 0.7f : 0.1f) << m;
    }
    if (ui) {
      EXPECT_FLOAT_EQ(ui->color().a, written == "g" ? 0.7f : 0.2f) << m;
    }
    if (l) {
      // For "lt" the start {0, 0, 1, 0.3} turns into {0, 0, 1, 0.7} at both ends, so the end's own
      // yellow is lost.
      EXPECT_EQ(l->startColor, written == "l" ? Color(0, 0, 1, 0.7f) : Color(0, 0, 1, 0.3f)) << m;
      EXPECT_EQ(l->endColor, written == "l" ? Color(0, 0, 1, 0.7f) : Color(1, 1, 0, 0.9f)) << "both ends from the start colour";
    }
    if (t) {
      EXPECT_FLOAT_EQ(t->startColor.a, written == "t" ? 0.7f : 0.4f) << m;
    }
    EXPECT_FLOAT_EQ(fade->_value, 0.7f);
  }
}

TEST_F(GraphicsTweens, FadeOfCustomObjectsSkipsThoseGone) {
  engine::GameObject* kept = w.Make("kept");
  auto* s = Sprite(kept, {1, 1, 1, 1});
  engine::GameObject* gone = w.Make("gone");
  Sprite(gone, {1, 1, 1, 1});
  auto* fade = root->AddComponent<quibbo::AlphaTween>();
  fade->customObjects = {engine::Ref<engine::GameObject>(gone), engine::Ref<engine::GameObject>(kept)};
  // Destroying the object before `DoParse` leaves an empty reference in `customObjects`. Two
  // entries then give one group, and the tween's own object, `root`, is not added to it.
  w->DestroyImmediate(gone);
  fade->DoParse();
  ASSERT_EQ(fade->alphaGroup.size(), 1u);
  fade->playbackTime = 1;
  fade->PlayForward(true);
  w.Step(5);
  EXPECT_NEAR(s->color.a, 0.5f, 1e-5);
}

TEST_F(GraphicsTweens, ColorTweenKeepsAlphaOrWritesItAndEndsAtItsEnds) {
  auto* s = Sprite(root, {1, 0, 0, 0.4f});
  auto* l = root->AddComponent<engine::LineRenderer>();  // the sprite wins the group
  engine::GameObject* lineOnly = w.Make("line", root);
  auto* l2 = lineOnly->AddComponent<engine::LineRenderer>();
  l2->startColor = {1, 0, 0, 0.25f};
  l2->endColor = {1, 1, 1, 1};
  auto* tint = root->AddComponent<quibbo::ColorTween>();
  tint->propagate = true;
  // Both ends have alpha 1, so a tween that wrote alpha would show 1 here. Halfway from red to
  // blue the sprite holds {0.5, 0, 0.5} with its own 0.4.
  tint->changeAlpha = false;
  tint->from = {1, 0, 0, 1};
  tint->to = {0, 0, 1, 1};
  tint->DoParse();
  tint->playbackTime = 1;
  tint->PlayForward(true);
  w.Step(5);
  EXPECT_NEAR(s->color.r, 0.5f, 1e-5);
  EXPECT_NEAR(s->color.b, 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(s->color.a, 0.4f) << "alpha untouched";
  EXPECT_EQ(l->startColor, Color::White()) << "only the first present member";
  EXPECT_FLOAT_EQ(l2->startColor.a, 0.25f);
  EXPECT_EQ(l2->endColor, l2->startColor) << "a line gets one colour at both ends";
  tint->changeAlpha = true;
  tint->from = {0.2f, 0.3f, 0.4f, 0.5f};
  // Twelve steps last longer than the one-second pass, so the final write is the end of the pass
  // itself and can be compared exactly, alpha 0.5 included.
  tint->PlayBackward(true);
  w.Step(12);
  EXPECT_FALSE(tint->isPlaying);
  EXPECT_EQ(s->color, tint->from) << "backward to completion ends exactly at `from`";
  EXPECT_EQ(tint->_value, tint->from);
}

TEST_F(GraphicsTweens, SizeGoesToTheRectangleElseTheSpriteElseNowhere) {
  engine::GameObject* ui = w.Make("ui");
  engine::RectTransform* rect = &engine::EnsureRectTransform(*ui);
  rect->SetSize({100, 100});
  auto* uiSprite = Sprite(ui, {1, 1, 1, 1});
  engine::GameObject* world = w.Make("world");
  auto* sprite = Sprite(world, {1, 1, 1, 1});
  engine::GameObject* bare = w.Make("bare");
  // `bare` has neither a rectangle nor a sprite; its tween plays along to show that a missing
  // target is tolerated. Halfway the size is (1 + 3) / 2 by (2 + 6) / 2, that is 2 by 4.
  for (engine::GameObject* g : {ui, world, bare}) {
    auto* t = g->AddComponent<quibbo::SizeTween>();
    t->from = {1, 2};
    t->to = {3, 6};
    t->playbackTime = 1;
    t->PlayForward(true);
  }
  w.Step(5);
  EXPECT_EQ(rect->size(), engine::Vec2(2, 4));
  EXPECT_EQ(uiSprite->size(), engine::Vec2{}) << "the rectangle took it";
  EXPECT_EQ(sprite->size(), engine::Vec2(2, 4));
  for (engine::GameObject* g : {ui, world}) g->GetComponent<quibbo::SizeTween>()->StopTween(true);
  EXPECT_EQ(rect->size(), engine::Vec2(1, 2));
  EXPECT_EQ(sprite->size(), engine::Vec2(2, 4)) << "reset writes the rectangle only";
}

TEST_F(GraphicsTweens, ScalarKindsDriveTheirComponentAndReset) {
  auto* image = root->AddComponent<engine::Image>();
  auto* light = root->AddComponent<engine::Light2D>();
  auto* source = root->AddComponent<engine::AudioSource>();
  auto* fill = root->AddComponent<quibbo::FillTween>();
  auto* dim = root->AddComponent<quibbo::LightTween>();
  auto* fade = root->AddComponent<quibbo::VolumeTween>();
  struct Row {
    quibbo::TweenBase* tween;
    std::function<float()> read;
    float from, to, reset;
  };
  const Row rows[] = {
      {fill, [&] { return image->fillAmount; }, 0.4f, 0.8f, 0},  // a reset empties the bar whatever `from` is
      {dim, [&] { return light->intensity; }, 0.2f, 1.2f, 0.2f},  // clamped weight, not a clamped value
      {fade, [&] { return source->volume; }, 0, 0.5f, 0},
  };
  // `fade->from` is left alone, so its row relies on a default of 0.
  fill->from = 0.4f, fill->to = 0.8f;
  dim->from = 0.2f, dim->to = 1.2f;
  fade->to = 0.5f;
  for (const Row& row : rows) {
    row.tween->playbackTime = 1;
    row.tween->PlayForward(true);
    EXPECT_FLOAT_EQ(row.read(), row.from) << "the start applies at once";
  }
  // Midway the fill is 0.6, the intensity 0.7 and the volume 0.25. The six steps after that carry
  // the pass beyond one second, so the ends are reached, including the intensity above 1.
  w.Step(5);
  for (const Row& row : rows) EXPECT_NEAR(row.read(), (row.from + row.to) / 2, 1e-5);
  w.Step(6);
  for (const Row& row : rows) {
    EXPECT_NEAR(row.read(), row.to, 1e-5);
    row.tween->StopTween(true);
    EXPECT_FLOAT_EQ(row.read(), row.reset);
  }
}

}  // namespace
