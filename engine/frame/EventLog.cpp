// The event log's lines and sinks.
#include "engine/frame/EventLog.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/frame/Time.h"

namespace engine {
namespace {

// Rounded to the microsecond: float frame times summed in doubles read as the sums they mean.
double Micro(double v) { return std::round(v * 1e6) / 1e6; }

}  // namespace

// Keys in the order they were set: "t", "frame", "event" lead every line.
struct EventLog::Line {
  nlohmann::ordered_json j;
};

EventLog::EventLog(const Time& time) : time_(time) {}
// Defined here because the header only forward-declares std::ofstream, and destroying file_ needs
// the complete type.
EventLog::~EventLog() = default;

bool EventLog::OpenFile(const std::filesystem::path& path, std::string& error) {
  // Opened into a local first, so a failed open leaves file_ and any log already being written as
  // they were. Binary mode keeps each line ending a bare '\n' on every platform.
  auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*file) {
    error = path.string() + ": cannot be written";
    return false;
  }
  file_ = std::move(file);
  return true;
}

// Parses every kept line again on each call and returns the matching ones as first written, in the
// order they were emitted.
std::vector<std::string> EventLog::captured(const std::string& event) const {
  std::vector<std::string> out;
  for (const std::string& text : captured_)
    if (nlohmann::json::parse(text, nullptr, false).value("event", "") == event) out.push_back(text);
  return out;
}

// The clock is read when the line is begun. World::Step advances unscaledTime and frameCount once,
// near its start, so lines from one frame share both values.
EventLog::Line EventLog::Begin(const char* event) const {
  Line line;
  line.j["t"] = Micro(time_.unscaledTime);
  line.j["frame"] = time_.frameCount;
  line.j["event"] = event;
  return line;
}

void EventLog::Write(const Line& line) {
  // Names come from authored files: a bad byte is replaced rather than ending the run.
  const std::string text = line.j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  // The dump is compact and JSON escapes line breaks inside strings, so this '\n' is the only one
  // and a record never spans two lines.
  if (file_) {
    *file_ << text << '\n';
    file_->flush();
  }
  // Growing the vector may move its strings, so a reference to one element of captured() must not
  // be kept across another event.
  if (capturing_) captured_.push_back(text);
}

void EventLog::Scene(const std::string& name) {
  if (!enabled()) return;
  Line line = Begin("scene");
  line.j["name"] = name;
  Write(line);
}

void EventLog::Audio(std::string_view key, int clipIndex, std::string_view language, std::string_view channel,
                     float volume) {
  if (!enabled()) return;
  Line line = Begin("audio");
  line.j["key"] = std::string(key);
  line.j["clip"] = clipIndex;
  line.j["language"] = std::string(language);
  line.j["channel"] = std::string(channel);
  // Widening a float to double exposes its error: 0.8f would print as 0.800000011920929, while
  // Micro rounds 800000.0119 to 800000 and gives 0.8.
  line.j["volume"] = Micro(volume);
  Write(line);
}

void EventLog::Stop(std::string_view key, std::string_view channel) {
  if (!enabled()) return;
  Line line = Begin("stop");
  line.j["key"] = std::string(key);
  line.j["channel"] = std::string(channel);
  Write(line);
}

void EventLog::Haptic(const std::string& kind) {
  if (!enabled()) return;
  Line line = Begin("haptic");
  line.j["kind"] = kind;
  Write(line);
}

void EventLog::Url(const std::string& url) {
  if (!enabled()) return;
  Line line = Begin("url");
  line.j["url"] = url;
  Write(line);
}

void EventLog::Setting(const std::string& key, int value) {
  if (!enabled()) return;
  Line line = Begin("settings");
  line.j["key"] = key;
  line.j["value"] = value;
  Write(line);
}

void EventLog::Setting(const std::string& key, const std::string& value) {
  if (!enabled()) return;
  Line line = Begin("settings");
  line.j["key"] = key;
  // Stays a JSON string even when it looks numeric: "3" here, against a bare 3 from the int
  // overload.
  line.j["value"] = value;
  Write(line);
}

void EventLog::SettingDeleted(const std::string& key) {
  if (!enabled()) return;
  Line line = Begin("settings");
  line.j["key"] = key;
  // Null tells a deletion from a stored 0 or empty string. Changes and deletions share the
  // "settings" event, so captured("settings") gives both in sequence.
  line.j["value"] = nullptr;
  Write(line);
}

void EventLog::Tap(std::string_view objectName) {
  if (!enabled()) return;
  Line line = Begin("tap");
  line.j["object"] = std::string(objectName);
  Write(line);
}

}  // namespace engine
