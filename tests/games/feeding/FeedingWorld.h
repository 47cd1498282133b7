// FeedingWorld: a headless world with the engine's, the toolkit's and the games' types, a main
// camera, and objects built from scene text — the real food templates under content/ included.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/EngineTypes.h"
#include "engine/registry/Json.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneLoader.h"
#include "games/GamesTypes.h"
#include "support/TestWorld.h"

namespace test {

struct FeedingWorld {
  FeedingWorld() {
    engine::RegisterEngineTypes(w.world);
    quibbo::RegisterCoreTypes(w->types());
    quibbo::RegisterGamesTypes(w->types());
    w->input().SetScreenSize({1000, 1000});
    camera = w.Make("Main Camera")->AddComponent<engine::Camera>();
    camera->transform().SetPosition({0, 0, -10});
  }

  // The roots of `text` ({"objects": [...]}), live in the running scene (creation steps run now).
  std::vector<engine::GameObject*> Live(const std::string& text) {
    std::string why;
    const engine::Json doc = engine::ParseJson(text, why);
    EXPECT_TRUE(why.empty()) << why;
    std::vector<engine::GameObject*> roots;
    std::vector<std::string> errors;
    engine::SceneLoader::Build(w.world, doc, "test.json", roots, errors);
    for (const auto& e : errors) ADD_FAILURE() << e;
    for (engine::GameObject* r : roots) w->MoveToScene(*r, w->activeScene());
    return roots;
  }
  // Where a world point shows on the 1000 × 1000 screen.
  engine::Vec2 OnScreen(engine::Vec3 world) const { return camera->WorldToScreenPoint(world).xy(); }
  void Touch(engine::InputEvent::Type type, engine::Vec3 world) {
    w->input().Push({type, 0, OnScreen(world), engine::Key::Unknown});
  }

  TestWorld w;
  engine::Camera* camera = nullptr;
};

}  // namespace test
