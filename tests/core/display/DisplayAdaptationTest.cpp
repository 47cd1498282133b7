// Display adaptation: the screen-shape classes at their thresholds, the menu's width fix, the
// feeding background's fit, the layout setters, the texture scroll and the fill ranges.
#include <gtest/gtest.h>

#include <cmath>

#include "core/ui/display/MatchingGameBGFix.h"
#include "core/ui/display/OnRatio.h"
#include "core/ui/display/QuibboAndroidMenuFix.h"
#include "core/ui/display/SpriteFillValue.h"
#include "core/ui/display/TileOffset.h"
#include "core/vfx/GameWorld.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Option = quibbo::OnRatio::DisplayRatioOption;
using quibbo::ScreenOrientation;

// Checks components that adapt a scene to the shape of the screen, along with a texture scroll and
// fill ranges that write to materials. The screen tests set a size on the world's input, add the
// component, step a frame and read back the class, the rectangles or the scale it produced. The
// fixture's main camera starts them at 1920 x 1080. Tables of rows share one world, so a row sets
// its own size and removes what it created before the next one runs.
struct Display : ::testing::Test {
  test::GameWorld g;
  engine::Camera* cam = g.MainCamera({1920, 1080});

  engine::RectTransform& Rect(engine::GameObject* o) { return engine::EnsureRectTransform(*o); }
};

TEST_F(Display, RatioClassesAtTheirThresholds) {
  struct Row {
    ScreenOrientation orientation;
    engine::Vec2 screen;
    Option expected;
  };
  // Both orientations compare width / height, but in portrait a larger value means a squarer
  // screen: 0.75 is the tablet, 0.7 the phone and 0.5 the tall phone, while in landscape 2.165 is
  // the tall phone and 1.33 the tablet.
  const Row rows[] = {
      {ScreenOrientation::LandscapeRight, {2165, 1000}, Option::IPHONEX},  // 2.165 > 2.15
      {ScreenOrientation::LandscapeLeft, {2155, 1000}, Option::IPHONEX},   // 2.155 > 2.15 too
      {ScreenOrientation::LandscapeRight, {1920, 1080}, Option::IPHONE},
      {ScreenOrientation::LandscapeRight, {1024, 768}, Option::IPAD},
      {ScreenOrientation::LandscapeRight, {1200, 1000}, Option::NONE},     // below every threshold
      {ScreenOrientation::Portrait, {700, 1000}, Option::IPHONE},          // 0.7 is not > 0.7
      {ScreenOrientation::PortraitUpsideDown, {750, 1000}, Option::IPAD},
      {ScreenOrientation::Portrait, {500, 1000}, Option::IPHONEX},
  };
  for (const Row& row : rows) {
    g.w->input().SetScreenSize(row.screen);
    engine::GameObject* o = g.w.Make("ratio");
    // Kept inactive until the orientation and the listeners are set, because classification
    // happens on activation and an event fired earlier would be missed.
    o->SetActive(false);
    auto* ratio = o->AddComponent<quibbo::OnRatio>();
    ratio->orientation = row.orientation;
    int phone = 0, tall = 0, tablet = 0;
    ratio->onIphone.AddListener([&] { ++phone; });
    ratio->onIphoneX.AddListener([&] { ++tall; });
    ratio->onIpad.AddListener([&] { ++tablet; });
    o->SetActive(true);  // the creation step classifies at once
    // The extra frames at an unchanged size must not fire the event again, so the counts below
    // stay at exactly 1 or 0.
    g.w.Step(3);
    const std::string where = std::to_string(row.screen.x) + " x " + std::to_string(row.screen.y);
    EXPECT_EQ(ratio->ratio, row.expected) << where;
    EXPECT_EQ(phone, row.expected == Option::IPHONE ? 1 : 0) << where;
    EXPECT_EQ(tall, row.expected == Option::IPHONEX ? 1 : 0) << where;
    EXPECT_EQ(tablet, row.expected == Option::IPAD ? 1 : 0) << where;
    g.w->DestroyImmediate(o);
  }
}

TEST_F(Display, RatioEventFiresAgainOnlyWhenTheClassChanges) {
  auto* ratio = g.w.Make("ratio")->AddComponent<quibbo::OnRatio>();
  int tall = 0;
  ratio->onIphoneX.AddListener([&] { ++tall; });
  g.w->input().SetScreenSize({2165, 1000});
  g.w.Step(2);
  // 2.165 and 2.2 both lie above 2.15, so the size changes without a change of class and the count
  // stays at 1.
  g.w->input().SetScreenSize({2200, 1000});  // another size, the same class
  g.w.Step(2);
  EXPECT_EQ(tall, 1);
  // A fresh component stays at NONE for this shape, but one that already has a class keeps it.
  g.w->input().SetScreenSize({1200, 1000});  // below every threshold: the class is kept
  g.w.Step(2);
  EXPECT_EQ(ratio->ratio, Option::IPHONEX);
}

TEST_F(Display, MenuFixSharesTheExtraWidthBetweenTheBorders) {
  struct Row {
    engine::Vec2 screen;
    float d;  // the expected extra width in pixels
  };
  // The extra width is what exceeds a reference ratio times the height: 2.16 for the wide screens,
  // 1.77 for 1920 x 1080. That gives 5, -5 and 8.4 pixels.
  const Row rows[] = {
      {{2165, 1000}, 2165 - 2160},  // slightly positive
      {{2155, 1000}, 2155 - 2160},  // slightly negative: negative borders, as the rule says
      {{1920, 1080}, 1920 - 1.77f * 1080},
      {{1200, 1000}, 0},            // below every reference
  };
  for (const Row& row : rows) {
    g.w->input().SetScreenSize(row.screen);
    engine::GameObject* root = g.w.Make("menu");
    root->transform().SetLocalScale({2, 2, 2});  // a canvas fitted at 2 pixels per unit
    engine::RectTransform& left = Rect(g.w.Make("left", root));
    engine::RectTransform& right = Rect(g.w.Make("right", root));
    engine::RectTransform& center = Rect(g.w.Make("center", root));
    // With anchors at the parent's corners, the offsets are insets from its edges, so the fix can
    // narrow the center by moving offsetMin.x and offsetMax.x. The 10 and -10 in y are there to
    // show that heights survive.
    center.SetAnchorMin({0, 0});
    center.SetAnchorMax({1, 1});
    center.SetOffsetMin({0, 10});
    center.SetOffsetMax({0, -10});
    auto* fix = root->AddComponent<quibbo::QuibboAndroidMenuFix>();
    fix->leftBorder = &left;
    fix->rightBorder = &right;
    fix->center = &center;
    g.w.Step();
    const float half = row.d / 2 * 0.5f;  // in units of the fix's scale, then halved
    // This division by 2 is the canvas scale, not the sharing between borders: 5 pixels are 2.5
    // units, and each border then gets 1.25.
    EXPECT_NEAR(fix->sizeDifference, row.d / 2, 1e-2) << row.screen.x;
    EXPECT_NEAR(left.size().x, half, 1e-2) << row.screen.x;
    EXPECT_NEAR(right.size().x, half, 1e-2) << row.screen.x;
    EXPECT_NEAR(center.offsetMin().x, half, 1e-2) << row.screen.x;
    EXPECT_NEAR(center.offsetMax().x, -half, 1e-2) << row.screen.x;
    EXPECT_FLOAT_EQ(center.offsetMin().y, 10) << "heights are left alone";
    EXPECT_FLOAT_EQ(center.offsetMax().y, -10);
    g.w->DestroyImmediate(root);
  }
}

TEST_F(Display, MenuFixDoesNothingUntilItsPanelsAreSetAndOnlyOnAResize) {
  auto* fix = g.w.Make("menu")->AddComponent<quibbo::QuibboAndroidMenuFix>();
  g.w.Step();
  // The size is not remembered while a panel is missing. It still differs from the screen's once
  // all three are set, so the next frame does the layout without a real resize.
  EXPECT_EQ(fix->prevScreenSize, engine::Vec2(0, 0));
  engine::RectTransform& left = Rect(g.w.Make("left"));
  fix->leftBorder = &left;
  fix->rightBorder = &Rect(g.w.Make("right"));
  fix->center = &Rect(g.w.Make("center"));
  g.w.Step();
  EXPECT_EQ(fix->prevScreenSize, engine::Vec2(1920, 1080));
  // A width the fix would not choose itself, so any rewrite in the next frame would show.
  left.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, 77);
  g.w.Step();
  EXPECT_FLOAT_EQ(left.size().x, 77) << "the same screen size: nothing is written again";
}

TEST_F(Display, FeedingBackgroundSpansWideScreensOnly) {
  auto picture = std::make_shared<engine::Sprite>();
  picture->rect = {0, 0, 1600, 900};  // 16 × 9 world units
  auto* sprite = g.w.Make("bg")->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = picture;
  struct Row {
    engine::Vec2 screen;
    float scale;
  };
  // The width fit starts somewhere above 2.17, where the scale is still 1. At 2.2 the view is 2 *
  // 5 units high and 22 wide, and 22 / 16 gives 1.375. The last row reuses the stretched sprite,
  // so the fix has to bring the scale back to 1 itself.
  const Row rows[] = {{{2170, 1000}, 1}, {{2200, 1000}, 2 * 5 * 2.2f / 16}, {{1920, 1080}, 1}};
  for (const Row& row : rows) {
    g.w->input().SetScreenSize(row.screen);
    auto* fix = g.w.Make("fix")->AddComponent<quibbo::MatchingGameBGFix>();
    fix->sprite = sprite;
    g.w.Step();  // before the first frame
    EXPECT_NEAR(sprite->transform().localScale().x, row.scale, 1e-4) << row.screen.x;
    EXPECT_EQ(fix->_camera.Get(), cam) << "the main camera is taken and kept";
    g.w->DestroyImmediate(&fix->gameObject());
  }
}

TEST_F(Display, LayoutSettersChangeOneThingAndSkipMissingParts) {
  engine::GameObject* o = g.w.Make("panel");
  engine::RectTransform& rect = Rect(o);
  rect.SetSize({300, 200});
  rect.SetAnchoredPosition({5, 6});
  auto* group = o->AddComponent<engine::HorizontalLayoutGroup>();
  // The order is left, right, top, bottom, so SetPaddingTop(30) replaces the 3 and leaves its
  // neighbours.
  group->padding = {1, 2, 3, 4};
  auto* ratio = o->AddComponent<quibbo::OnRatio>();
  ratio->SetWidth(500);
  ratio->SetPaddingTop(30);
  ratio->AnchoredPositionY(60);
  EXPECT_EQ(rect.size(), engine::Vec2(500, 200));
  EXPECT_EQ(group->padding, (engine::RectOffset{1, 2, 30, 4}));
  EXPECT_EQ(rect.anchoredPosition(), engine::Vec2(5, 60));

  auto* bare = g.w.Make("bare")->AddComponent<quibbo::OnRatio>();
  bare->SetHeight(10);  // neither a rectangle nor a group: nothing happens
  bare->SetPaddingLeft(10);
  EXPECT_EQ(bare->transform().localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(Display, TextureScrollMovesTheSharedMaterial) {
  auto material = engine::Material::Create("Unlit/Texture");
  engine::GameObject* a = g.w.Make("a");
  a->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  engine::GameObject* b = g.w.Make("b");
  b->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  auto* scroll = a->AddComponent<quibbo::TileOffset>();
  scroll->ySpeed = -0.5f;
  // Four frames of 0.25 s make one second, so the offsets equal the speeds per second: -0.5 in y
  // as set, and 0.03 in x from the component's default.
  g.w.Step(4, 0.25f);
  EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 0.03f, 1e-5);
  EXPECT_NEAR(material->GetTextureOffset("_MainTex").y, -0.5f, 1e-5);
  EXPECT_EQ(b->GetComponent<engine::MeshRenderer>()->sharedMaterial(), material) << "both scroll together";
}

TEST_F(Display, FillRangesGoToTheRenderersBlockOrTheImagesMaterial) {
  auto shared = engine::Material::Create("Sprites/Default");
  engine::GameObject* s = g.w.Make("sprite");
  auto* sprite = s->AddComponent<engine::SpriteRenderer>();
  sprite->SetSharedMaterial(shared);
  auto* fill = s->AddComponent<quibbo::SpriteFillValue>();
  // One value trims both ends alike: 0.25 shows the range 0.25 to 0.75, and 0.1 the range 0.1 to
  // 0.9.
  fill->SetVerticalFill(0.25f);
  fill->SetHorizontalFill(0.1f);
  // The values are read after a frame has run, when the component has handed them to the renderer.
  g.w.Step();
  const engine::MaterialProperties& block = sprite->propertyBlock();
  EXPECT_FLOAT_EQ(block.GetFloat("_VerticalFrom"), 0.25f);
  EXPECT_FLOAT_EQ(block.GetFloat("_VerticalTo"), 0.75f);
  EXPECT_FLOAT_EQ(block.GetFloat("_HorizontalFrom"), 0.1f);
  EXPECT_FLOAT_EQ(block.GetFloat("_HorizontalTo"), 0.9f);
  EXPECT_FALSE(shared->HasFloat("_VerticalFrom")) << "the shared material stays as it is";

  engine::GameObject* ui = g.w.Make("image");
  auto* image = ui->AddComponent<engine::Image>();
  auto* uiFill = ui->AddComponent<quibbo::SpriteFillValue>();
  uiFill->SetVerticalFill(0.25f);
  // This moves the upper end alone and has to come after SetVerticalFill, which sets both ends and
  // would put it back to 0.75.
  uiFill->SetVerticalTo(0.5f);
  g.w.Step();
  // The test gave the image no material, so the one found here came with the fill.
  ASSERT_TRUE(image->material());
  EXPECT_FLOAT_EQ(image->material()->GetFloat("_VerticalFrom"), 0.25f);
  EXPECT_FLOAT_EQ(image->material()->GetFloat("_VerticalTo"), 0.5f);
}

}  // namespace
