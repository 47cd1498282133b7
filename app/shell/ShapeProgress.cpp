// ShapeProgress: reading and writing the per-shape marks.
#include "app/shell/ShapeProgress.h"

#include "engine/frame/World.h"
#include "engine/platform/Settings.h"

namespace quibbo {

bool ShapeProgress::GetShapePPState(const engine::Settings& settings, const std::string& id) {
  return settings.GetInt(SHAPES_KEY + id, 0) != 0;
}

void ShapeProgress::SetShapePPState(engine::Settings& settings, const std::string& id, bool state) {
  settings.SetInt(SHAPES_KEY + id, state ? 1 : 0);
}

bool ShapeProgress::GetShapePPState(const std::string& id) {
  engine::World* world = engine::World::Current();
  return world && GetShapePPState(world->settings(), id);
}

void ShapeProgress::SetShapePPState(const std::string& id, bool state) {
  if (engine::World* world = engine::World::Current()) SetShapePPState(world->settings(), id, state);
}

}  // namespace quibbo
