// SpriteToImage: the world sprite hidden, the image following the renderer's sprite and size.
#include <gtest/gtest.h>

#include "core/ui/controls/SpriteToImage.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "core/ui/ScreenTestWorld.h"

namespace {

// Builds an object that has a SpriteRenderer and a SortingGroup but no Image, and checks that
// SpriteToImage supplies the image and takes over the display. The first checks run straight after
// Build, without a Step, so the takeover belongs to creation. Later changes to the renderer's
// sprite are picked up as frames run, which is why each one is followed by a Step.
TEST(SpriteToImage, MirrorsTheRenderersSprite) {
  test::ScreenTestWorld s;
  s.Build(R"({ "objects": [ { "name": "Monster", "components": [
      { "type": "SpriteRenderer", "sprite": "art/ui/btn_back.svg" }, { "type": "SortingGroup" },
      { "type": "SpriteToImage" } ] } ] })");
  auto* sr = s.Get<engine::SpriteRenderer>("Monster");
  auto* image = s.Get<engine::Image>("Monster");
  ASSERT_NE(image, nullptr) << "an image was added";
  EXPECT_EQ(sr->color.a, 0) << "the world sprite is no longer seen";
  EXPECT_FALSE(s.Get<engine::SortingGroup>("Monster")->enabled());
  EXPECT_EQ(image->sprite, sr->sprite);
  const engine::Sprite& sprite = *sr->sprite;
  EXPECT_EQ(image->rectTransform().size(),
            (engine::Vec2{sprite.rect.width / sprite.pixelsPerUnit, sprite.rect.height / sprite.pixelsPerUnit}));

  // This shared pointer keeps the sprite alive while the renderer lets go of it, so the very same
  // sprite can be put back and compared.
  std::shared_ptr<engine::Sprite> kept = sr->sprite;
  sr->sprite = nullptr;
  s.w.Step();
  EXPECT_EQ(image->color().a, 0) << "nothing to show";
  sr->sprite = kept;
  s.w.Step();
  EXPECT_EQ(image->color(), engine::Color::White());
  EXPECT_EQ(image->sprite, kept);
}

}  // namespace
