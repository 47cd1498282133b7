// Command-line parsing for quibbo.
#include "app/RunOptions.h"

#include <cstdlib>

namespace quibbo {

// Turns the argument list into a RunOptions value, starting from the struct's defaults and
// overwriting a field for each flag found. The parser walks the list once; flags that take a value
// consume the next argument too, and the first error ends the walk with a message and no options.
// If a flag is repeated, the last one wins. The help text is separate from the parser, so a new
// flag has to be added to both.
const char* RunOptionsHelp() {
  return "usage: quibbo [flags]\n"
         "  --scene NAME        scene to start in (default MainMenu)\n"
         "  --headless          no window: only the last frame is drawn, into memory (with --screenshot)\n"
         "  --frames N          stop after N frames (headless default 600)\n"
         "  --frame-time S      a fixed frame time in seconds instead of real time\n"
         "  --seed N            seed of the random source (default: the clock)\n"
         "  --screenshot PATH   write the last frame as a PNG\n"
         "  --window WxH        window size in pixels (default 1920x1080, made smaller to fit the screen)\n"
         "  --fullscreen        start in fullscreen (F11 switches between window and fullscreen)\n"
         "  --input PATH        recorded input script to play\n"
         "  --language en|pa    narration language (stored in the settings)\n"
         "  --group G           the tracing game's group: Letter, Number or Shape\n"
         "  --settings PATH     settings file (default: the user's data folder)\n"
         "  --content DIR       content folder (default: the one built in)\n"
         "  --events PATH       write what the game does, one JSON line each\n"
         "  --help              this text\n";
}

std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args, std::string& error) {
  RunOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Steps the loop's own index past the value, so the next round starts at the following flag.
    // As the last argument, "--scene" has nothing after it and fails with "--scene needs a value".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto number = [&](double& out, double min) {
      std::string v;
      if (!value(v)) return false;
      char* end = nullptr;
      out = std::strtod(v.c_str(), &end);
      // strtod leaves end at the first character it could not use, so "12abc" stops at 'a' and is
      // refused. An empty value needs its own test: it would give 0 with end at the terminator and
      // pass as a number.
      if (v.empty() || *end || out < min) {
        error = a + ": \"" + v + "\" is not a valid number";
        return false;
      }
      return true;
    };
    double d = 0;
    // Help only sets a field here and parsing goes on, so a bad flag after it is still an error.
    // Whole-number options drop the fraction: "--frames 2.7" gives 2. The seed also sets seeded,
    // which lets main tell an explicit "--seed 0" from no seed at all.
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--fullscreen") o.fullscreen = true;
    else if (a == "--scene") { if (!value(o.scene)) return std::nullopt; }
    else if (a == "--frames") { if (!number(d, 0)) return std::nullopt; o.frames = static_cast<int>(d); }
    else if (a == "--frame-time") { if (!number(d, 0)) return std::nullopt; o.frameTime = static_cast<float>(d); }
    else if (a == "--seed") { if (!number(d, 0)) return std::nullopt; o.seed = static_cast<std::uint32_t>(d); o.seeded = true; }
    else if (a == "--screenshot") { if (!value(o.screenshot)) return std::nullopt; }
    else if (a == "--input") { if (!value(o.inputScript)) return std::nullopt; }
    else if (a == "--settings") { if (!value(o.settings)) return std::nullopt; }
    else if (a == "--content") { if (!value(o.content)) return std::nullopt; }
    else if (a == "--events") { if (!value(o.events)) return std::nullopt; }
    else if (a == "--language") {
      if (!value(o.language)) return std::nullopt;
      // Checked only when the flag is given; without it the field stays empty, and main then
      // leaves the stored language alone.
      if (o.language != "en" && o.language != "pa") { error = "--language takes en or pa"; return std::nullopt; }
    } else if (a == "--group") {
      if (!value(o.group)) return std::nullopt;
      if (o.group != "Letter" && o.group != "Number" && o.group != "Shape") {
        error = "--group takes Letter, Number or Shape";
        return std::nullopt;
      }
    } else if (a == "--window") {
      std::string v;
      if (!value(v)) return std::nullopt;
      const auto x = v.find('x');
      // A missing 'x' yields 0 for both sides, and atoi gives 0 for text without leading digits,
      // so the minimum of 64 catches malformed sizes as well as tiny ones. "1280x720" splits at
      // index 4 into 1280 and 720.
      const int w = x == std::string::npos ? 0 : std::atoi(v.substr(0, x).c_str());
      const int h = x == std::string::npos ? 0 : std::atoi(v.substr(x + 1).c_str());
      if (w < 64 || h < 64) { error = "--window takes WIDTHxHEIGHT, for example 1280x720"; return std::nullopt; }
      o.width = w;
      o.height = h;
    } else {
      error = "unknown flag \"" + a + "\" (quibbo --help lists the flags)";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace quibbo
