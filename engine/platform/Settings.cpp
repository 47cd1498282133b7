// Reading, validating and atomically writing the settings file.
#include "engine/platform/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/frame/EventLog.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {
namespace fs = std::filesystem;

fs::path Settings::DefaultPath() {
  if (const char* p = std::getenv("QUIBBO_SETTINGS"); p && *p) return p;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return fs::path(x) / "quibbo" / "settings.json";
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / "quibbo" / "settings.json";
  return "quibbo-settings.json";
}

Settings::Settings(fs::path path) : path_(std::move(path)) {
  if (!path_.empty()) Load();
}

void Settings::Load() {
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string problem;
  std::map<std::string, Value> read;
  if (!in) {
    problem = "cannot be read";
  } else {
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (doc.is_discarded()) {
      problem = "is not valid JSON";
    } else if (!doc.is_object()) {
      problem = "is not a JSON object";
    } else {
      for (auto it = doc.begin(); it != doc.end() && problem.empty(); ++it) {
        if (it->is_number_integer() && it->get<long long>() >= std::numeric_limits<int>::min() &&
            it->get<long long>() <= std::numeric_limits<int>::max())
          read[it.key()] = it->get<int>();
        else if (it->is_string())
          read[it.key()] = it->get<std::string>();
        else
          problem = "key \"" + it.key() + "\" holds neither an integer nor a string";
      }
    }
  }
  if (problem.empty()) {
    values_ = std::move(read);
    return;
  }
  fs::path aside = path_;
  aside += ".damaged";
  fs::rename(path_, aside, ec);
  LogError("settings file " + path_.string() + " " + problem + "; " +
           (ec ? std::string("it could not be moved aside") : "kept as " + aside.string()) +
           ", starting from defaults");
}

int Settings::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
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
  if (!dirty_ || path_.empty()) {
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
  fs::path tmp = path_;
  tmp += ".tmp";
  bool ok = false;
  if (FILE* f = std::fopen(tmp.string().c_str(), "wb")) {
    ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
#if defined(__unix__) || defined(__APPLE__)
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
