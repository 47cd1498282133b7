// The engine's message sink: loader faults, asset faults, runaway chains. Tests capture it.
#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// Writes one line to stderr, or to the sink a test installed.
void Log(LogLevel level, const std::string& message);
inline void LogWarning(const std::string& m) { Log(LogLevel::Warning, m); }
inline void LogError(const std::string& m) { Log(LogLevel::Error, m); }

using LogSink = std::function<void(LogLevel, const std::string&)>;
// Replaces the sink for the lifetime of the returned guard.
class ScopedLogSink {
 public:
  explicit ScopedLogSink(LogSink sink);
  ~ScopedLogSink();
  ScopedLogSink(const ScopedLogSink&) = delete;
  ScopedLogSink& operator=(const ScopedLogSink&) = delete;

 private:
  LogSink previous_;
};

}  // namespace engine
