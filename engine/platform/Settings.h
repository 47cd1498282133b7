// Settings: the small persistent store of integers and strings (options, progress, addresses).
//
// The file is one JSON object of keys to integers or strings. Writes are atomic — a temporary
// file beside it is written, flushed and renamed over it — so a crash or a full disk mid-write
// leaves the previous file whole. A damaged file is moved aside (its name gains ".damaged")
// with one message, and the store starts from defaults; nothing is overwritten that was readable.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class EventLog;

class Settings {
 public:
  // Reads `path` if it exists. An empty path keeps everything in memory (tests, tools).
  explicit Settings(std::filesystem::path path = {});

  // The default location: $QUIBBO_SETTINGS, else $XDG_DATA_HOME/quibbo/settings.json, else
  // ~/.local/share/quibbo/settings.json.
  static std::filesystem::path DefaultPath();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
  void SetInt(const std::string& key, int value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);

  // Writes the file now if anything changed; the frame loop calls it at the end of every frame.
  // False when the write failed (the change stays in memory and is tried again next time).
  bool Save();
  bool dirty() const { return dirty_; }
  // Every change (a new or different value, a deletion) is reported there from now on; the
  // log must outlive the store (the world owns both).
  void ReportChangesTo(EventLog* log) { events_ = log; }
  const std::filesystem::path& path() const { return path_; }

 private:
  void Load();
  using Value = std::variant<int, std::string>;
  std::filesystem::path path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool reportedWriteFailure_ = false;
  EventLog* events_ = nullptr;
};

}  // namespace engine
