// InputScript: recorded input for headless runs and reviews (format, with the event log's, in
// engine/input/FORMAT.md). One event per line, by frame:
//
//   # frame  event       arguments (pixels, origin bottom left)
//   10       down        0 960 540      (finger 0 touches)
//   12       move        0 980 540
//   14       up          0 980 540
//   20       key         Escape         (pressed and released)
//   30       mouse-down  0 100 100      (button 0)
//   31       mouse-up    0 100 100
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class InputScript {
 public:
  // Parses the text; faults name the line. An empty script does nothing.
  static bool Parse(const std::string& text, InputScript& out, std::string& error);
  // Pushes the events recorded for `frame` (frames count from 1).
  void Feed(std::uint64_t frame, Input& input) const;
  std::size_t size() const { return count_; }

 private:
  std::map<std::uint64_t, std::vector<InputEvent>> byFrame_;
  std::size_t count_ = 0;
};

Key KeyFromName(const std::string& name);

}  // namespace engine
