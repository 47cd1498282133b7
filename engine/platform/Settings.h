// Settings: the small persistent store of integers and strings (options, progress, addresses).
//
// The file is one JSON object of keys to integers or strings. Writes are atomic — a temporary
// file beside it is written, flushed and renamed over it — so a crash or a full disk mid-write
// leaves the previous file whole. What is found at the path at start:
//
//   | found                                   | store starts from | the file                     |
//   |-----------------------------------------|-------------------|------------------------------|
//   | nothing                                 | defaults          | written at the first change  |
//   | a valid file                            | its values        | rewritten at each change     |
//   | invalid content, or a file over 1 MB    | defaults          | moved aside (".damaged")     |
//   | a file that cannot be read (rights, IO) | defaults          | left alone, never written    |
//   | a folder or another non-file            | defaults          | left alone, never written    |
//
// Each case but the first two says so once, naming the path. A file left alone may hold a
// child's progress intact: changes then live in memory for this run only.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

class EventLog;

class Settings {
 public:
  static constexpr std::uintmax_t kMaxFileBytes = 1024 * 1024;

  // Reads the whole file into `text`; false with `why` (the system's reason) when it cannot.
  using FileReader = std::function<bool(const std::filesystem::path& path, std::string& text, std::string& why)>;
  static bool ReadWholeFile(const std::filesystem::path& path, std::string& text, std::string& why);

  // Reads `path` if it exists. An empty path keeps everything in memory (tests, tools). `read`
  // replaces the file reading (tests make it fail as a file without read rights would).
  explicit Settings(std::filesystem::path path = {}, FileReader read = ReadWholeFile);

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
  // True when what is at the path was left alone (see the table above): Save writes nothing.
  bool leftAlone() const { return leftAlone_; }

 private:
  void Load(const FileReader& read);
  void SetAside(const std::string& problem);
  void LeaveAlone(const std::string& problem);
  using Value = std::variant<int, std::string>;
  std::filesystem::path path_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
  bool leftAlone_ = false;
  bool reportedWriteFailure_ = false;
  EventLog* events_ = nullptr;
};

}  // namespace engine
