// EventLog: what the game does, one JSON object a line, for tests and support (`--events PATH`).
// The world owns one; everything that plays, stores, opens or taps reports here. The line format
// is written in engine/input/FORMAT.md beside the input script's.
//
// Every line starts with "t" (unscaled seconds since the world started, rounded to the
// microsecond, so N frames of a fixed frame time d read N·d exactly) and "frame" (the frame
// being run; 0 before the first). Lines go to a file, flushed line by line so a crash keeps
// what came before it, and/or to memory for in-process tests. With neither, emitting costs one test of a flag.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Time;

class EventLog {
 public:
  static constexpr const char* kBackgroundChannel = "bg";

  explicit EventLog(const Time& time);
  ~EventLog();

  // Appends lines to `path` from now on (the file is truncated). False with `error` when it
  // cannot be opened.
  bool OpenFile(const std::filesystem::path& path, std::string& error);
  // Keeps every line from now on in memory as well (tests); see captured().
  void Capture() { capturing_ = true; }
  // The lines kept since Capture(), as written.
  const std::vector<std::string>& captured() const { return captured_; }
  // Of those, the lines of one event.
  std::vector<std::string> captured(const std::string& event) const;
  bool enabled() const { return capturing_ || file_ != nullptr; }

  // A scene has replaced the regular scene.
  void Scene(const std::string& name);
  // A clip started: the library key, the index of the clip in its language group, the language
  // of that group ("en", "pa", "none" for a language-independent one), the channel (the name of
  // the object whose audio source plays it, or "bg" for a background track) and the volume
  // scale 0..1.
  // The texts of these three are views, so a tap or a play with the log off builds no string.
  void Audio(std::string_view key, int clipIndex, std::string_view language, std::string_view channel, float volume);
  // The game stopped a sound it started (a background track: channel "bg").
  void Stop(std::string_view key, std::string_view channel);
  // A vibration was asked of the platform: its kind ("light", "success", …).
  void Haptic(const std::string& kind);
  // A web address was handed to the platform to open or share.
  void Url(const std::string& url);
  // A stored setting changed: its new value, or null when it was deleted.
  void Setting(const std::string& key, int value);
  void Setting(const std::string& key, const std::string& value);
  void SettingDeleted(const std::string& key);
  // A new touch landed on an object: the UI object that took it, or else the collider's object.
  void Tap(std::string_view objectName);

 private:
  struct Line;
  Line Begin(const char* event) const;
  void Write(const Line& line);

  const Time& time_;
  std::unique_ptr<std::ofstream> file_;
  bool capturing_ = false;
  std::vector<std::string> captured_;
};

}  // namespace engine
