// ShapeProgress: the saved tracing progress — per shape, whether the child has finished its
// second stage — kept in the stored settings as "shapes_" + the shape's name (1 done, 0 not;
// absent reads as not done). The tracing game writes it, the picker shows it, and the app
// manager clears it at every start of the app, so a mark lasts for one run.
#pragma once

#include <string>

namespace engine { class Settings; }

namespace quibbo {

class ShapeProgress {
 public:
  static constexpr const char* SHAPES_KEY = "shapes_";

  static bool GetShapePPState(const engine::Settings& settings, const std::string& id);
  static void SetShapePPState(engine::Settings& settings, const std::string& id, bool state);
  // The stored key of a shape's mark; a caller that writes marks in play keeps it, since most
  // keys are too long to be made without the heap.
  static std::string Key(const std::string& id);
  static void SetMark(engine::Settings& settings, const std::string& key, bool state);
  // The same in the current world's settings (false / nothing without a world).
  static bool GetShapePPState(const std::string& id);
  static void SetShapePPState(const std::string& id, bool state);
};

}  // namespace quibbo
