// 3D items in UI images: sharing one item per template key, copies of their own, release with the
// last image, items placed in a scene, the item's camera and commands.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>

#include "core/ui/items3d/Camera3DItem.h"
#include "core/ui/items3d/Camera3DItemToImage.h"
#include "core/ui/items3d/Camera3DManager.h"
#include "core/vfx/GameWorld.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace {

using quibbo::Camera3DItem;
using quibbo::Camera3DItemToImage;
using quibbo::Camera3DManager;

// Checks how UI images get the 3D item they show. Each test uses a fixture that sets up a game
// world, one manager at x = 1000 and a template built from the JSON below, then creates images
// through one helper. An image gets its item when its object becomes active, so the tests compare
// item pointers, keys, positions and textures right after that. Releases are checked only after a
// world step, because destroying an image's object takes effect there.
constexpr const char* kTemplate = R"({"objects": [
  { "name": "MonsterItem", "components": [
      { "type": "Camera3DItem", "key": "MONSTER", "originalTextureWidth": 128,
        "events": { "list": [ { "command": "wave", "event": [] } ] } } ],
    "children": [ { "name": "Model", "components": [ { "type": "SpriteRenderer" } ] } ] } ]})";

// 20 * tan(60°) = 20 * 1.732 = 34.64 world units, the distance expected between neighbouring
// items.
const float kViewWidth = 2 * 10 * std::tan(60 * engine::kDegToRad);

struct Items3D : ::testing::Test {
  test::GameWorld g;
  // Members initialise in declaration order, so the world exists before the manager, and the
  // manager before any test body asks for an image. Its x of 1000 is where the first item copy is
  // expected.
  Camera3DManager* manager = [this] {
    engine::GameObject* o = g.w.Make("Camera3DManager");
    o->transform().SetPosition({1000, 0, 0});
    return o->AddComponent<Camera3DManager>();
  }();
  Camera3DItem* monster = g.Templates(kTemplate).at(0)->GetComponent<Camera3DItem>();

  // The object stays inactive while the fields are filled in, because activation is what reads
  // them. Setting displayTemplate or forceNew on an active object would come too late for the
  // choice of item.
  Camera3DItemToImage* Image(Camera3DItem* shows, bool forceNew = false, bool autoSize = false) {
    engine::GameObject* o = g.w.Make("image");
    o->SetActive(false);
    o->AddComponent<engine::RawImage>();
    auto* image = o->AddComponent<Camera3DItemToImage>();
    image->displayTemplate = shows;
    image->forceNew = forceNew;
    image->autoSizeRenderTexture = autoSize;
    o->SetActive(true);  // the creation step finds the item
    return image;
  }
  // Random keys are 32 characters long, digits and A to F only; a lower-case letter fails. The
  // cast matters because std::isdigit is undefined for negative char values.
  static bool IsUpperHexKey(const std::string& key) {
    if (key.size() != 32) return false;
    for (char c : key)
      if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'A' && c <= 'F')) return false;
    return true;
  }
};

// Only the first image has autoSizeRenderTexture set, so the resize further down can come from
// that image alone.
TEST_F(Items3D, ImagesOfOneTemplateShareItsItemAndTexture) {
  Camera3DItemToImage* a = Image(monster, false, true);
  Camera3DItemToImage* b = Image(monster);
  ASSERT_TRUE(a->item);
  EXPECT_EQ(a->item.Get(), b->item.Get());
  EXPECT_NE(a->item.Get(), monster) << "a copy, not the template";
  EXPECT_EQ(a->item->key, "MONSTER");
  EXPECT_EQ(a->item->transform().position(), engine::Vec3(1000, 0, 0));
  EXPECT_EQ(a->item->transform().parent(), &manager->transform());
  auto texture = a->item->renderTexture;
  EXPECT_EQ(b->rawImage->texture, texture);
  // The width is the template's originalTextureWidth; the template gives no height, so 256 is the
  // item's own value.
  EXPECT_EQ(texture->width(), 128);
  EXPECT_EQ(texture->height(), 256);

  a->rawImage->rectTransform().SetSize({300, 200});
  // The new size reaches the texture during the step. The texture object itself is kept and
  // resized, so the second image's pointer stays valid.
  g.w.Step();
  EXPECT_EQ(texture->width(), 300) << "resizing one image resizes the texture both show";
  EXPECT_EQ(texture->height(), 200);
  EXPECT_EQ(b->rawImage->texture, texture);
  EXPECT_EQ(manager->UsersOf(*a->item)->size(), 2u);
}

TEST_F(Items3D, ForceNewGivesEachImageACopyWithARandomKeyOneViewApart) {
  Camera3DItemToImage* a = Image(monster, true);
  Camera3DItemToImage* b = Image(monster, true);
  ASSERT_TRUE(a->item && b->item);
  EXPECT_NE(a->item.Get(), b->item.Get());
  EXPECT_TRUE(IsUpperHexKey(a->item->key)) << a->item->key;
  EXPECT_TRUE(IsUpperHexKey(b->item->key)) << b->item->key;
  EXPECT_NE(a->item->key, b->item->key);
  EXPECT_NEAR(b->item->transform().position().x - a->item->transform().position().x, kViewWidth, 1e-3);
  EXPECT_NEAR(kViewWidth, 34.64f, 0.01f);
  // Forced copies are not listed under "MONSTER", so a shared request made after them finds
  // nothing to reuse.
  EXPECT_NE(Image(monster)->item.Get(), a->item.Get()) << "a later shared request makes its own copy";
}

TEST_F(Items3D, TheLastImageToGoTakesItsItemWithIt) {
  Camera3DItemToImage* a = Image(monster);
  Camera3DItemToImage* b = Image(monster);
  // The Ref turns false once the item is destroyed, so it can be tested after the release, when a
  // raw pointer would dangle.
  const engine::Ref<Camera3DItem> item = a->item;
  g.w->Destroy(&a->gameObject());
  g.w.Step();
  EXPECT_TRUE(item) << "b still shows it";
  g.w->Destroy(&b->gameObject());
  g.w.Step();
  EXPECT_FALSE(item);
  EXPECT_EQ(manager->items.count("MONSTER"), 0u);
  EXPECT_TRUE(manager->itemsToContent.empty());
  Camera3DItemToImage* c = Image(monster);
  // The first item stood at 1000 and is gone, yet the next one goes to 1034.64: places are not
  // handed out again.
  EXPECT_NEAR(c->item->transform().position().x, 1000 + kViewWidth, 1e-3) << "released items leave gaps";
}

TEST_F(Items3D, AnItemPlacedInASceneIsShownDirectlyAndGoesWithItsLastImage) {
  Camera3DItemToImage* shared = Image(monster);
  // A scene copy of the same template: same key as the shared copy.
  Camera3DItem* placed = g.Live(kTemplate).at(0)->GetComponent<Camera3DItem>();
  // Passing an item that already lives in the scene makes no copy, even though a shared item with
  // the same key is listed.
  Camera3DItemToImage* direct = Image(placed);
  EXPECT_EQ(direct->item.Get(), placed);
  EXPECT_EQ(direct->rawImage->texture, placed->renderTexture);
  const engine::Ref<Camera3DItem> placedRef = placed;
  g.w->Destroy(&direct->gameObject());
  g.w.Step();
  EXPECT_FALSE(placedRef);
  // Its key is the template's: the shared copy must stay listed under it.
  EXPECT_EQ(manager->items["MONSTER"].Get(), shared->item.Get());
  EXPECT_EQ(Image(monster)->item.Get(), shared->item.Get());
}

TEST_F(Items3D, TheItemsCameraDrawsIntoItsOwnTexture) {
  Camera3DItem* item = Image(monster)->item.Get();
  ASSERT_TRUE(item->cam);
  EXPECT_EQ(item->cam->targetTexture, item->renderTexture);
  EXPECT_FLOAT_EQ(item->cam->fieldOfView, 60);
  EXPECT_FLOAT_EQ(item->cam->farClipPlane, 10);
  EXPECT_EQ(item->cam->backgroundColor, engine::Color::Clear());
  EXPECT_EQ(item->renderTexture->depth(), 16);
  EXPECT_NE(engine::Camera::MainOf(*g.w), item->cam.Get()) << "a texture camera is never the main one";
}

TEST_F(Items3D, CommandsRunTheirEventAndUnknownOnesNothing) {
  Camera3DItemToImage* image = Image(monster);
  int waves = 0;
  // The listener goes on the copy's event, not the template's, since InvokeCommand works on the
  // item the image shows. Entry 0 is the "wave" command from the JSON.
  image->item->events.list.at(0).event.AddListener([&] { ++waves; });
  image->InvokeCommand("jump");
  EXPECT_EQ(waves, 0);
  image->InvokeCommand("wave");
  EXPECT_EQ(waves, 1);
}

TEST_F(Items3D, TheFirstManagerKeepsTheSlotAndSurvivesSceneChanges) {
  // The fixture's manager was created first, so this one must leave the static instance alone.
  auto* second = g.w.Make("another")->AddComponent<Camera3DManager>();
  EXPECT_EQ(Camera3DManager::instance.Get(), manager);
  EXPECT_NE(second, manager);
  EXPECT_EQ(manager->gameObject().scene(), &g.w->persistentScene());
}

TEST_F(Items3D, AnImageTintsItselfFromItsFirstFrame) {
  Camera3DItemToImage* image = Image(monster);
  // The colour is set after creation but before the first step, so it must be read on the first
  // frame, not at activation.
  image->onStartColor = {1, 0, 0, 0.5f};
  g.w.Step();
  EXPECT_EQ(image->rawImage->color(), engine::Color(1, 0, 0, 0.5f));
}

}  // namespace
