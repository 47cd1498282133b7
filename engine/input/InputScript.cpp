// Reading recorded input.
#include "engine/input/InputScript.h"

#include <sstream>

namespace engine {

// Tries the named keys by exact, case-sensitive match, then single letters of either case, then
// digits. Anything else, an empty name included, gives Unknown, which Parse reports as a fault.
Key KeyFromName(const std::string& name) {
  static const std::pair<const char*, Key> kNamed[] = {
      {"Escape", Key::Escape}, {"Return", Key::Return}, {"Space", Key::Space}, {"Backspace", Key::Backspace},
      {"Tab", Key::Tab},       {"Left", Key::Left},     {"Right", Key::Right}, {"Up", Key::Up},
      {"Down", Key::Down},     {"F11", Key::F11}};
  for (const auto& [n, k] : kNamed)
    if (name == n) return k;
  // Relies on the letters standing in unbroken order in Key: 'C' is two past 'A', so it gives
  // Key::A + 2, which is Key::C. The digits below need the same of Num0 to Num9.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'A'));
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<Key>(static_cast<int>(Key::A) + (name[0] - 'a'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return static_cast<Key>(static_cast<int>(Key::Num0) + (name[0] - '0'));
  return Key::Unknown;
}

// Adds to `out` without clearing it and stops at the first fault, so events from the lines before
// it stay in `out`.
bool InputScript::Parse(const std::string& text, InputScript& out, std::string& error) {
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // Cutting the remark first lets a line holding nothing else pass as blank below.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    std::uint64_t frame = 0;
    std::string kind;
    if (!(ls >> frame)) {
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      error = "line " + std::to_string(lineNo) + ": expected a frame number";
      return false;
    }
    if (!(ls >> kind)) {
      error = "line " + std::to_string(lineNo) + ": expected an event after the frame";
      return false;
    }
    // Returns false so that a caller can set the message and fail in one statement.
    auto bad = [&](const std::string& what) {
      error = "line " + std::to_string(lineNo) + ": " + what;
      return false;
    };
    std::vector<InputEvent>& events = out.byFrame_[frame];
    if (kind == "key") {
      std::string name;
      if (!(ls >> name) || KeyFromName(name) == Key::Unknown) return bad("unknown key");
      events.push_back({InputEvent::Type::KeyDown, 0, {}, KeyFromName(name)});
      // Both halves go in the same frame; Input::BeginFrame holds the release back, so the key
      // reads down in one frame and up in the next.
      events.push_back({InputEvent::Type::KeyUp, 0, {}, KeyFromName(name)});
      out.count_ += 2;
      continue;
    }
    int id = 0;
    float x = 0, y = 0;
    // Every event but `key` needs all three numbers, even mouse-move, whose id BeginFrame doesn't
    // read.
    if (!(ls >> id >> x >> y)) return bad("expected an id and a position (x y) for \"" + kind + "\"");
    InputEvent e{InputEvent::Type::TouchDown, id, {x, y}, Key::Unknown};
    if (kind == "down") e.type = InputEvent::Type::TouchDown;
    else if (kind == "move") e.type = InputEvent::Type::TouchMove;
    else if (kind == "up") e.type = InputEvent::Type::TouchUp;
    else if (kind == "mouse-down") e.type = InputEvent::Type::MouseDown;
    else if (kind == "mouse-up") e.type = InputEvent::Type::MouseUp;
    else if (kind == "mouse-move") e.type = InputEvent::Type::MouseMove;
    else return bad("unknown event \"" + kind + "\"");
    events.push_back(e);
    ++out.count_;
  }
  return true;
}

// Only queues the events, in the order of their lines; they show in `input` after its next
// BeginFrame. A frame with nothing recorded pushes nothing.
void InputScript::Feed(std::uint64_t frame, Input& input) const {
  auto it = byFrame_.find(frame);
  if (it == byFrame_.end()) return;
  for (const auto& e : it->second) input.Push(e);
}

}  // namespace engine
