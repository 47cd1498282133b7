// Builds objects from scene text straight into the active scene, for tests of types that scenes
// configure in data. Registers the toolkit's types on first use.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreTypes.h"
#include "engine/frame/World.h"
#include "engine/registry/Json.h"
#include "engine/registry/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"

namespace test {

inline std::vector<engine::GameObject*> BuildScene(engine::World& world, const std::string& text,
                                                   std::vector<std::string>* errorsOut = nullptr) {
  if (!world.types().Find("TweenBase")) quibbo::RegisterCoreTypes(world.types());
  std::string why;
  const engine::Json doc = engine::ParseJson(text, why);
  EXPECT_TRUE(why.empty()) << why;
  std::vector<engine::GameObject*> roots;
  std::vector<std::string> errors;
  engine::SceneLoader::Build(world, doc, "test.json", roots, errors);
  if (errorsOut) *errorsOut = errors;
  else
    for (const auto& e : errors) ADD_FAILURE() << e;
  for (engine::GameObject* r : roots) world.MoveToScene(*r, world.activeScene());
  return roots;
}

}  // namespace test
