// FeedingWorld: the toolkit's test world with the games' types too, a main camera on a
// 1000 × 1000 screen, and touches given as world points — the real food templates under content/
// included.
#pragma once

#include "core/vfx/GameWorld.h"
#include "engine/input/Input.h"
#include "games/GamesTypes.h"

namespace test {

// The toolkit's layers and the minigames' types.
inline void RegisterFeedingLayers(engine::World& world) {
  RegisterToolkitLayers(world);
  quibbo::RegisterGamesTypes(world.types());
}

struct FeedingWorld : GameWorld {
  FeedingWorld() : GameWorld(1234, QUIBBO_CONTENT_DIR, &RegisterFeedingLayers) { camera = MainCamera({1000, 1000}); }

  // Where a world point shows on the 1000 × 1000 screen.
  engine::Vec2 OnScreen(engine::Vec3 world) const { return camera->WorldToScreenPoint(world).xy(); }
  void Touch(engine::InputEvent::Type type, engine::Vec3 world) {
    w->input().Push({type, 0, OnScreen(world), engine::Key::Unknown});
  }

  engine::Camera* camera = nullptr;
};

}  // namespace test
