// Outlines: the intensity pulse and its stop, hiding, the private material's life, and the UI
// outline's position in canvas units.
#include <gtest/gtest.h>

#include <memory>

#include "core/tween/ValueTween.h"
#include "core/vfx/GameWorld.h"
#include "core/vfx/SpriteOutline.h"
#include "core/vfx/UIOutline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

// Checks how outline components hold a private material and write their values into it as frames
// pass. The fixture adds the sprite before its outline, and the tests read the material through
// the sprite, so they see what would be drawn. A field set directly or moved by the pulse tween
// reaches the material only on a frame step, so a test has to step before it reads. Destroying an
// outline ends its material's life and leaves the renderer with a default one.
struct Outline : ::testing::Test {
  test::GameWorld g;
  engine::GameObject* picture = g.w.Make("Picture");
  engine::SpriteRenderer* sprite = picture->AddComponent<engine::SpriteRenderer>();
  quibbo::SpriteOutline* outline = picture->AddComponent<quibbo::SpriteOutline>();

  // The fallback of -1 lies outside the intensities used here, so a property that was never
  // written cannot pass for 0.
  float Written() const { return sprite->sharedMaterial()->GetFloat("_Intensity", -1); }
};

TEST_F(Outline, SetUpGivesTheSpriteItsOwnOutlineMaterial) {
  ASSERT_TRUE(outline->material);
  EXPECT_EQ(sprite->sharedMaterial(), outline->material);
  EXPECT_EQ(outline->material->shader(), "Custom/HSVRangeOutlineShader");
  outline->outlineColor = {1, 1, 0, 1};
  g.w.Step();
  const engine::Material& m = *sprite->sharedMaterial();
  EXPECT_FLOAT_EQ(m.GetFloat("_Intensity"), 1);
  EXPECT_FLOAT_EQ(m.GetFloat("_OutlineBorder"), 1.15f);
  EXPECT_FLOAT_EQ(m.GetFloat("_BlurSize"), 0.03f);
  EXPECT_EQ(m.GetColor("_OutlineColor"), engine::Color(1, 1, 0, 1));
}

TEST_F(Outline, PulseSwingsAndStopsAtTheEndOfItsPass) {
  constexpr float dt = 0.15f;  // a quarter of each 0.6 s pass, exactly
  outline->Animate(1, 0.15f, 0.6f, true);
  EXPECT_FLOAT_EQ(outline->intensity, 1);
  g.w.Step(2, dt);
  // Half way from 1 to 0.15 is (1 + 0.15) / 2 = 0.575.
  EXPECT_NEAR(outline->intensity, 0.575f, 1e-4) << "half way down";
  g.w.Step(2, dt);
  EXPECT_NEAR(outline->intensity, 0.15f, 1e-4) << "down in 0.6 s";
  g.w.Step(4, dt);
  EXPECT_NEAR(outline->intensity, 1, 1e-4) << "and back up in the next 0.6 s";
  g.w.Step(1, dt);
  EXPECT_NEAR(Written(), 1, 1e-4) << "the material follows, a frame behind";
  outline->StopAnimation();  // a quarter of the way down again
  // Ten frames are 1.5 s, well past the 0.45 s left in this pass. A pulse still swinging would
  // stand near 0.36 by then, not at the low end of 0.15.
  g.w.Step(10, dt);
  EXPECT_NEAR(outline->intensity, 0.15f, 1e-4);
  EXPECT_FALSE(outline->tween->isPlaying);
  outline->Animate(0, 1, 0.2f, false);
  std::vector<quibbo::ValueTween*> tweens;
  picture->GetComponents(tweens);
  EXPECT_EQ(tweens.size(), 1u) << "the pulse tween is reused";
}

TEST_F(Outline, HiddenDuringAPulseStaysHidden) {
  outline->Animate(1, 0.15f, 0.6f, true);
  g.w.Step(2);
  outline->HideOutline();
  // Hiding has to end the pulse as well as set 0; a tween still running would write its own
  // intensity over it in these frames.
  g.w.Step(15);
  EXPECT_FLOAT_EQ(outline->intensity, 0);
  EXPECT_FLOAT_EQ(Written(), 0);
}

TEST_F(Outline, NoPrivateMaterialOutlivesTheOutline) {
  // A weak pointer watches the material without owning it; a shared copy would itself keep it
  // alive and defeat the check.
  const std::weak_ptr<engine::Material> first = outline->material;
  g.w->Destroy(outline);
  g.w.Step();
  EXPECT_TRUE(first.expired());
  ASSERT_TRUE(sprite->sharedMaterial());
  EXPECT_EQ(sprite->sharedMaterial()->shader(), "Sprites/Default") << "a fresh default material";

  auto* again = picture->AddComponent<quibbo::SpriteOutline>();
  const std::weak_ptr<engine::Material> second = again->material;
  g.w->Destroy(picture);  // the sprite goes in the same teardown
  g.w.Step();
  EXPECT_TRUE(second.expired());
}

TEST_F(Outline, UiOutlineWritesItsPlaceInCanvasUnits) {
  engine::GameObject* canvasObject = g.w.Make("Canvas");
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->renderMode = engine::Canvas::RenderMode::WorldSpace;
  canvasObject->transform().SetPosition({10, 5, 0});
  // The two axes have different scales, so a mix-up of x and y would show in the result.
  canvasObject->transform().SetLocalScale({2, 4, 1});
  struct Row {
    engine::Vec3 world;
    engine::Vec4 expected;
  };
  // The offset from the canvas is divided by its scale: (14 - 10) / 2 = 2 and (3 - 5) / 4 = -0.5.
  // The first row sits on the canvas origin and gives zero.
  const Row rows[] = {{{10, 5, 0}, {0, 0, 0, 0}}, {{14, 3, 0}, {2, -0.5f, 0, 0}}};
  for (const Row& row : rows) {
    engine::GameObject* o = g.w.Make("Button", canvasObject);
    auto* image = o->AddComponent<engine::Image>();
    auto* ui = o->AddComponent<quibbo::UIOutline>();
    o->transform().SetPosition(row.world);
    g.w.Step();
    ASSERT_EQ(image->material(), ui->material);
    EXPECT_EQ(ui->material->shader(), "Custom/UIOutline");
    EXPECT_EQ(ui->canvas.Get(), canvas);
    // The fallback of -1 keeps the all-zero first row from passing when nothing was written.
    const engine::Vec4 written = ui->material->GetVector("_AnchoredPosition", {-1, -1, -1, -1});
    EXPECT_NEAR(written.x, row.expected.x, 1e-5);
    EXPECT_NEAR(written.y, row.expected.y, 1e-5);
    EXPECT_EQ(written.z, 0);
    EXPECT_EQ(written.w, 0);
    EXPECT_FLOAT_EQ(ui->material->GetFloat("_OutlineBorder"), 1.15f);
    g.w->Destroy(ui);
    g.w.Step();
    EXPECT_EQ(image->material(), nullptr) << "back to the default material";
  }
}

}  // namespace
