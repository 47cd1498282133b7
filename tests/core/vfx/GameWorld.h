// GameWorld: a headless test world with the layers the toolkit's tests need registered as the
// game registers them (the engine's and the toolkit's types, the data readers), with scene text
// built into the running scene or kept as dormant templates, and a main camera on a screen of a
// chosen size.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "data/DataTypes.h"
#include "engine/EngineTypes.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/registry/Json.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "support/TestWorld.h"

namespace test {

// The engine's, the toolkit's and the data layer's registrations.
inline void RegisterToolkitLayers(engine::World& world) {
  engine::RegisterEngineTypes(world);
  quibbo::RegisterCoreTypes(world.types());
  quibbo::RegisterDataTypes(world.assets());
}

struct GameWorld {
  using SetUp = void (*)(engine::World&);
  // Suites of higher layers pass their own set-up (the app's: quibbo::SetUpWorld).
  explicit GameWorld(std::uint32_t seed = 1234, std::filesystem::path content = QUIBBO_CONTENT_DIR,
                     SetUp setUp = &RegisterToolkitLayers)
      : w(seed, std::move(content)) {
    setUp(w.world);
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
