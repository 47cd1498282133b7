// RunOptions: the command line of the quibbo executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quibbo {

struct RunOptions {
  std::string scene = "MainMenu";
  bool headless = false;
  int frames = 0;             // 0: run until the window closes (headless: 600)
  float frameTime = 0;        // 0: real time; > 0 a fixed step per frame, in seconds
  std::uint32_t seed = 0;     // 0: seeded from the clock
  bool seeded = false;
  std::string screenshot;     // PNG of the last frame
  int width = 1920, height = 1080;  // a window is made smaller to fit the screen
  bool fullscreen = false;
  std::string inputScript;
  std::string language;       // "en" or "pa": sets the stored narration language
  std::string group;          // "Letter", "Number" or "Shape": the tracing game's group
  std::string settings;       // settings file (default: the user's data folder)
  std::string content;        // content folder (default: the one built in)
  std::string events;         // event log, one JSON object a line (engine/input/FORMAT.md)
  bool help = false;
};

// Parses argv; on a bad flag returns nothing and sets `error`.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error);
const char* RunOptionsHelp();

}  // namespace quibbo
