// ShapeProgress: reading and writing the per-shape marks.
#include "app/shell/ShapeProgress.h"

#include "engine/frame/World.h"
#include "engine/platform/Settings.h"

namespace quibbo {

// Stores each shape's mark as an integer setting under the key built by Key; the overloads without
// a settings argument forward to the others when a world is current.
std::string ShapeProgress::Key(const std::string& id) { return SHAPES_KEY + id; }

bool ShapeProgress::GetShapePPState(const engine::Settings& settings, const std::string& id) {
  // Any nonzero value reads as done, although SetMark writes only 1 or 0.
  return settings.GetInt(Key(id), 0) != 0;
}

void ShapeProgress::SetShapePPState(engine::Settings& settings, const std::string& id, bool state) {
  SetMark(settings, Key(id), state);
}

void ShapeProgress::SetMark(engine::Settings& settings, const std::string& key, bool state) {
  settings.SetInt(key, state ? 1 : 0);
}

bool ShapeProgress::GetShapePPState(const std::string& id) {
  engine::World* world = engine::World::Current();
  return world && GetShapePPState(world->settings(), id);
}

void ShapeProgress::SetShapePPState(const std::string& id, bool state) {
  if (engine::World* world = engine::World::Current()) SetShapePPState(world->settings(), id, state);
}

}  // namespace quibbo
