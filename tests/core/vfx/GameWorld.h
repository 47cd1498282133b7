// GameWorld: a headless test world set up as the game sets up every world (all layers' types, the
// data loaders, the build list), with scene text built into the running scene or kept as
// dormant templates, and a main camera on a screen of a chosen size.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "engine/registry/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace test {

struct GameWorld {
  explicit GameWorld(std::uint32_t seed = 1234, std::filesystem::path content = QUIBBO_CONTENT_DIR)
      : w(seed, std::move(content)) {
    quibbo::SetUpWorld(w.world);
  }

  // The roots of `text` ({"objects": [...]}), dormant in the template scene.
  std::vector<engine::GameObject*> Templates(const std::string& text) {
    std::string why;
    const engine::Json doc = engine::ParseJson(text, why);
    EXPECT_TRUE(why.empty()) << why;
    std::vector<engine::GameObject*> roots;
    std::vector<std::string> errors;
    engine::SceneLoader::Build(w.world, doc, "test.json", roots, errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    return roots;
  }
  // The roots of `text`, live in the running scene (creation steps run now).
  std::vector<engine::GameObject*> Live(const std::string& text) {
    std::vector<engine::GameObject*> roots = Templates(text);
    for (engine::GameObject* r : roots) w->MoveToScene(*r, w->activeScene());
    return roots;
  }
  engine::Camera* MainCamera(engine::Vec2 screenPixels) {
    w->input().SetScreenSize(screenPixels);
    auto* cam = w.Make("Main Camera")->AddComponent<engine::Camera>();
    cam->transform().SetPosition({0, 0, -10});
    return cam;
  }

  TestWorld w;
};

}  // namespace test
