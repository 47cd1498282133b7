// Reading, validating and atomically writing the settings file.
#include "engine/platform/Settings.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/frame/EventLog.h"
#include "engine/registry/Json.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace fs = std::filesystem;

// Keeps the settings in a map and mirrors them to one JSON file. The constructor loads the file
// once; after that, reads and changes touch only values_, and Save writes the whole map when
// dirty_ is set. A failed load goes one of two ways: SetAside renames the file so that a new one
// can take its place, while LeaveAlone sets leftAlone_, which turns Save off for the life of the
// object.
fs::path Settings::DefaultPath() {
  // The test of the first character treats a variable that is set but empty as unset.
  if (const char* p = std::getenv("QUIBBO_SETTINGS"); p && *p) return p;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "quibbo" / "settings.json";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "quibbo" / "settings.json";
  return "quibbo-settings.json";
}

Settings::Settings(fs::path path, FileReader read) : path_(std::move(path)) {
  if (!path_.empty()) Load(read ? read : FileReader(ReadWholeFile));
}

bool Settings::ReadWholeFile(const fs::path& path, std::string& text, std::string& why) {
  FILE* f = std::fopen(path.string().c_str(), "rb");
  if (!f) {
    why = std::strerror(errno);
    return false;
  }
  char buffer[16384];
  std::size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  // fread returns 0 both at the end and on an error; ferror tells them apart, and errno is read
  // before fclose can change it.
  const bool failed = std::ferror(f) != 0;
  if (failed) why = std::strerror(errno);
  std::fclose(f);
  return !failed;
}

void Settings::Load(const FileReader& read) {
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  // Tested before ec, because a missing file may set ec as well and must not count as a failure.
  if (status.type() == fs::file_type::not_found) return;  // a first start
  if (ec) return LeaveAlone("cannot be examined (" + ec.message() + ")");
  if (fs::is_directory(status)) return LeaveAlone("is a folder, not a file");
  if (!fs::is_regular_file(status)) return LeaveAlone("is not a regular file");
  const std::uintmax_t size = fs::file_size(path_, ec);
  if (ec) return LeaveAlone("cannot be examined (" + ec.message() + ")");
  // It is read at every start and rewritten at every change: this big, it is not ours.
  if (size > kMaxFileBytes) return SetAside("is larger than 1 MB");
  std::string text, why;
  if (!read(path_, text, why)) return LeaveAlone("cannot be read (" + why + ")");
  std::string problem;
  // Filled apart and moved into values_ only after every key has passed, so one bad entry leaves
  // the store empty rather than half loaded.
  std::map<std::string, Value> values;
  const Json doc = ParseJson(text, problem);
  if (doc.is_discarded()) return SetAside("is not valid JSON (" + problem + ")");
  if (!doc.is_object()) return SetAside("is not a JSON object");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    int i = 0;
    if (it->is_number_integer() && JsonInt(*it, i)) values[it.key()] = i;
    else if (it->is_string()) values[it.key()] = it->get<std::string>();
    else return SetAside("key \"" + it.key() + "\" holds neither an integer nor a string");
  }
  values_ = std::move(values);
}

void Settings::SetAside(const std::string& problem) {
  fs::path aside = path_;
  aside += ".damaged";
  std::error_code ec;
  fs::rename(path_, aside, ec);
  // With the rename failed, the file is still at path_, and leftAlone_ keeps Save from replacing
  // it.
  if (ec) return LeaveAlone(problem + " and could not be moved aside (" + ec.message() + ")");
  LogError("settings file " + path_.string() + " " + problem + "; kept as " + aside.string() + ", starting from defaults");
}

void Settings::LeaveAlone(const std::string& problem) {
  leftAlone_ = true;
  LogError("settings file " + path_.string() + " " + problem +
           "; starting from defaults, and changes are kept in memory only: the file is left as it is");
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  // A value of the other type counts as missing: a stored string "5" gives defaultValue here.
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return defaultValue;
}

std::string Settings::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

void Settings::SetInt(const std::string& key, int value) {
  auto it = values_.find(key);
  // An unchanged value causes no write and no report. The variant compares types too, so 5 over
  // "5" is a change.
  if (it != values_.end() && it->second == Value(value)) return;
  values_[key] = value;
  dirty_ = true;
  if (events_) events_->Setting(key, value);
}

void Settings::SetString(const std::string& key, const std::string& value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == Value(value)) return;
  values_[key] = value;
  dirty_ = true;
  if (events_) events_->Setting(key, value);
}

void Settings::DeleteKey(const std::string& key) {
  if (!values_.erase(key)) return;
  dirty_ = true;
  if (events_) events_->SettingDeleted(key);
}

bool Settings::Save() {
  if (leftAlone_) return false;  // said once, when it was found
  if (!dirty_ || path_.empty()) {
    // dirty_ ends up false either way: a store without a path has nowhere to write, and its
    // changes count as saved.
    dirty_ = dirty_ && !path_.empty();
    return true;
  }
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [k, v] : values_) {
    if (auto* i = std::get_if<int>(&v)) doc[k] = *i;
    else doc[k] = std::get<std::string>(v);
  }
  const std::string text = doc.dump(2) + "\n";
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  // The temporary file sits in the same folder, so the rename stays within one file system and can
  // replace the old file in one step.
  fs::path tmp = path_;
  tmp += ".tmp";
  bool ok = false;
  if (FILE* f = std::fopen(tmp.string().c_str(), "wb")) {
    ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // ok stands last in these lines so that each call runs even after an earlier failure; fclose
    // in particular must still release the file.
    ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    ok = ::fsync(fileno(f)) == 0 && ok;
#endif
    ok = std::fclose(f) == 0 && ok;
  }
  if (ok) {
    fs::rename(tmp, path_, ec);
    ok = !ec;
  }
  if (!ok) {
    fs::remove(tmp, ec);
    // Logged once per run of failures, since Save may be called every frame; dirty_ stays true, so
    // the next call tries again.
    if (!reportedWriteFailure_) LogError("settings file " + path_.string() + " could not be written; changes are kept in memory");
    reportedWriteFailure_ = true;
    return false;
  }
  reportedWriteFailure_ = false;
  dirty_ = false;
#ifdef __EMSCRIPTEN__
  // The browser keeps files in memory; tools/web/storage.js copies the new file into IndexedDB.
  EM_ASM({ if (Module.quibboSettingsSaved) Module.quibboSettingsSaved(); });
#endif
  return true;
}

}  // namespace engine
